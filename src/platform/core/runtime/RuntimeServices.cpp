/*
 * Fills the service slots of a runtime so that each one holds an object from construction on. A
 * setter stores the service it is given, or builds a null object when given null. The constructor
 * and release() both rely on this: release() passes null to every setter, which first fills the
 * empty slots and later swaps out the real services. The device profile is left as it is.
 */
#include "platform/core/runtime/RuntimeServices.h"

#include "platform/core/runtime/Trace.h"

namespace platform {

namespace {
// The slot already holds its replacement when the old service loses this reference. The old one is
// destroyed here only if nobody else shares it.
template <class Service, class Null>
void install(std::shared_ptr<Service>& slot, std::shared_ptr<Service> s) {
    slot = s ? std::move(s) : std::make_shared<Null>();
}
} // namespace

// release() must run in the body, after _post is set, because some null objects are built with it.
RuntimeServices::RuntimeServices(PostToLoop post) : _post(std::move(post)) { release(); }

RuntimeServices::~RuntimeServices() = default;

void RuntimeServices::setRenderer(std::shared_ptr<RenderService> s) { install<RenderService, NullRenderService>(_renderer, std::move(s)); }
void RuntimeServices::setFonts(std::shared_ptr<FontService> s) { install<FontService, NullFontService>(_fonts, std::move(s)); }
void RuntimeServices::setMovieFonts(std::shared_ptr<MovieFontService> s) {
    install<MovieFontService, NullMovieFontService>(_movieFonts, std::move(s));
}
void RuntimeServices::setAudio(std::shared_ptr<AudioService> s) { install<AudioService, NullAudioService>(_audio, std::move(s)); }
void RuntimeServices::setDevice(std::shared_ptr<DeviceServices> s) { install<DeviceServices, HeadlessDevice>(_device, std::move(s)); }
void RuntimeServices::setPrintJobs(std::shared_ptr<PrintJobService> s) {
    install<PrintJobService, NullPrintService>(_printJobs, std::move(s));
}
void RuntimeServices::setTrace(std::shared_ptr<TraceSink> s) { install<TraceSink, ProcessTraceSink>(_trace, std::move(s)); }

void RuntimeServices::setWebViews(std::shared_ptr<WebViewService> s) {
    install<WebViewService, NullWebViewService>(_webViews, std::move(s));
}
// Doesn't go through install(), which default-constructs the null object, while this one takes
// _post.
void RuntimeServices::setHttp(std::shared_ptr<HttpService> s) {
    _http = s ? std::move(s) : std::make_shared<NullHttpService>(_post);
}
void RuntimeServices::setConnectivity(std::shared_ptr<ConnectivityService> s) {
    _connectivity = s ? std::move(s) : std::make_shared<NullConnectivityService>(_post);
}
void RuntimeServices::setAlerts(std::shared_ptr<AlertService> s) {
    _alerts = s ? std::move(s) : std::make_shared<NullAlertService>(_post);
}
void RuntimeServices::setRatePrompt(std::shared_ptr<RatePromptService> s) {
    install<RatePromptService, NullRatePromptService>(_ratePrompt, std::move(s));
}

void RuntimeServices::release() {
    // The web views first: a view may hand a link to the device.
    setWebViews(nullptr);
    setAudio(nullptr);
    setConnectivity(nullptr);
    setHttp(nullptr);
    setAlerts(nullptr);
    setRatePrompt(nullptr);
    setPrintJobs(nullptr);
    setRenderer(nullptr);
    setFonts(nullptr);
    setMovieFonts(nullptr);
    setDevice(nullptr);
    // The trace goes last, so the sink stays in place while the other services end.
    setTrace(nullptr);
}

} // namespace platform
