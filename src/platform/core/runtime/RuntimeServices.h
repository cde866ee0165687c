#pragma once
#include "platform/core/services/AlertService.h"
#include "platform/core/services/AudioService.h"
#include "platform/core/services/ConnectivityService.h"
#include "platform/core/services/DeviceProfile.h"
#include "platform/core/services/DeviceServices.h"
#include "platform/core/services/FontService.h"
#include "platform/core/services/HttpService.h"
#include "platform/core/services/MovieFontService.h"
#include "platform/core/services/PrintJobService.h"
#include "platform/core/services/RatePromptService.h"
#include "platform/core/services/RenderService.h"
#include "platform/core/services/TraceSink.h"
#include "platform/core/services/WebViewService.h"

#include <memory>

namespace platform {

// What one runtime uses around its display tree, owned by that runtime so
// that two runtimes share none of it. Each service is an interface of the
// core that starts on its null object:
//  - renderer: the null renderer (rough text measurement, no drawing into
//    bitmaps);
//  - fonts: no fonts; movieFonts: keeps nothing;
//  - audio: no sound;
//  - device: the headless device (it records what was asked);
//  - printJobs: refuses every job;
//  - webViews: views that load nothing;
//  - trace: the process's trace sink (standard error, or a test's
//    TraceCapture);
//  - deviceProfile: what the app reads of the device (the desktop defaults
//    until a backend or a test sets a named profile);
//  - http: refuses every request; connectivity: never reachable; alerts:
//    closes each alert at once; ratePrompt: not supported (these answer on
//    the frame loop through the runtime's completion queue).
// The driver wires the real ones for its backend in one call
// (wireHeadlessServices, then the window backend's device, sound output and
// print dialog); tests get the same through their runtime helper. Setting
// null puts a service back on its null object, so none is ever missing.
class RuntimeServices {
public:
    // `post` queues work on the owning runtime's frame loop (Runtime::post).
    explicit RuntimeServices(PostToLoop post);
    ~RuntimeServices();
    RuntimeServices(const RuntimeServices&) = delete;
    RuntimeServices& operator=(const RuntimeServices&) = delete;

    RenderService& renderer() const { return *_renderer; }
    FontService& fonts() const { return *_fonts; }
    MovieFontService& movieFonts() const { return *_movieFonts; }
    AudioService& audio() const { return *_audio; }
    DeviceServices& device() const { return *_device; }
    PrintJobService& printJobs() const { return *_printJobs; }
    TraceSink& trace() const { return *_trace; }
    WebViewService& webViews() const { return *_webViews; }
    HttpService& http() const { return *_http; }
    ConnectivityService& connectivity() const { return *_connectivity; }
    AlertService& alerts() const { return *_alerts; }
    RatePromptService& ratePrompt() const { return *_ratePrompt; }

    // The same, shared, for whoever keeps one beyond a call.
    const std::shared_ptr<RenderService>& sharedRenderer() const { return _renderer; }
    const std::shared_ptr<FontService>& sharedFonts() const { return _fonts; }
    const std::shared_ptr<MovieFontService>& sharedMovieFonts() const { return _movieFonts; }
    const std::shared_ptr<AudioService>& sharedAudio() const { return _audio; }
    const std::shared_ptr<DeviceServices>& sharedDevice() const { return _device; }
    const std::shared_ptr<PrintJobService>& sharedPrintJobs() const { return _printJobs; }
    const std::shared_ptr<HttpService>& sharedHttp() const { return _http; }
    const std::shared_ptr<ConnectivityService>& sharedConnectivity() const { return _connectivity; }
    const std::shared_ptr<AlertService>& sharedAlerts() const { return _alerts; }
    const std::shared_ptr<RatePromptService>& sharedRatePrompt() const { return _ratePrompt; }

    void setRenderer(std::shared_ptr<RenderService> s);
    void setFonts(std::shared_ptr<FontService> s);
    void setMovieFonts(std::shared_ptr<MovieFontService> s);
    void setAudio(std::shared_ptr<AudioService> s);
    void setDevice(std::shared_ptr<DeviceServices> s);
    void setPrintJobs(std::shared_ptr<PrintJobService> s);
    void setTrace(std::shared_ptr<TraceSink> s);
    void setWebViews(std::shared_ptr<WebViewService> s);
    void setHttp(std::shared_ptr<HttpService> s);
    void setConnectivity(std::shared_ptr<ConnectivityService> s);
    void setAlerts(std::shared_ptr<AlertService> s);
    void setRatePrompt(std::shared_ptr<RatePromptService> s);

    const DeviceProfile& deviceProfile() const { return _deviceProfile; }
    void setDeviceProfile(DeviceProfile p) { _deviceProfile = std::move(p); }

    // Ends every service, sound first (the device stops pulling the mixer
    // and channels kept elsewhere are detached while the runtime still
    // stands), then the network and the alerts (their callbacks never run
    // after), then the renderer before the fonts it draws with. The
    // runtime calls it after its display tree is gone.
    void release();

private:
    std::shared_ptr<RenderService> _renderer;
    std::shared_ptr<FontService> _fonts;
    std::shared_ptr<MovieFontService> _movieFonts;
    std::shared_ptr<AudioService> _audio;
    std::shared_ptr<DeviceServices> _device;
    std::shared_ptr<PrintJobService> _printJobs;
    std::shared_ptr<TraceSink> _trace;
    std::shared_ptr<WebViewService> _webViews;
    PostToLoop _post;
    std::shared_ptr<HttpService> _http;
    std::shared_ptr<ConnectivityService> _connectivity;
    std::shared_ptr<AlertService> _alerts;
    std::shared_ptr<RatePromptService> _ratePrompt;
    DeviceProfile _deviceProfile;
};

} // namespace platform
