/*
 * Fills a runtime's service slots for headless play, with the probe address and certificate file
 * coming from NetworkSettings, whose default is the build's probe address.
 */
#include "platform/driver/HeadlessServices.h"

#include "platform/audio/AudioEngine.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/services/ConnectivityService.h"
#include "platform/dialog/InAppAlertService.h"
#include "platform/driver/RecordingWebViews.h"
#include "platform/net/CurlHttpService.h"
#include "platform/movie/MovieFonts.h"
#include "platform/render/CairoRenderService.h"
#include "platform/render/FontRegistry.h"

// The host whose answer tells that the network works: a build setting
// (CMake's VERBEL_PROBE_URL).
#ifndef VERBEL_PROBE_URL
#define VERBEL_PROBE_URL "https://www.wikipedia.org/"
#endif

namespace platform {

const char* const kProbeUrl = VERBEL_PROBE_URL;

// kProbeUrl is set from a string literal before any constructor runs, so a NetworkSettings may
// also be made while static objects are being initialized.
NetworkSettings::NetworkSettings() : probeUrl(kProbeUrl) {}

void wireHeadlessServices(Runtime& runtime, const NetworkSettings& network) {
    RuntimeServices& services = runtime.services();
    // One registry for both: the services and the renderer then work from the same set of fonts.
    auto fonts = std::make_shared<FontRegistry>();
    services.setFonts(fonts);
    services.setRenderer(std::make_shared<CairoRenderService>(runtime, fonts));
    services.setMovieFonts(std::make_shared<MovieFonts>());
    services.setAudio(AudioEngine::create(runtime));
    services.setHttp(std::make_shared<CurlHttpService>(runtime, CurlHttpOptions{network.caFile}));
    services.setConnectivity(std::make_shared<HttpConnectivityProbe>(runtime, network.probeUrl));
    services.setAlerts(std::make_shared<InAppAlertService>(runtime));
    services.setWebViews(std::make_shared<RecordingWebViews>(runtime));
}

} // namespace platform
