#include "platform/driver/HeadlessServices.h"

#include "platform/audio/AudioEngine.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/driver/RecordingWebViews.h"
#include "platform/movie/MovieFonts.h"
#include "platform/render/CairoRenderService.h"
#include "platform/render/FontRegistry.h"

namespace platform {

void wireHeadlessServices(Runtime& runtime) {
    RuntimeServices& services = runtime.services();
    auto fonts = std::make_shared<FontRegistry>();
    services.setFonts(fonts);
    services.setRenderer(std::make_shared<CairoRenderService>(runtime, fonts));
    services.setMovieFonts(std::make_shared<MovieFonts>());
    services.setAudio(AudioEngine::create(runtime));
    services.setWebViews(std::make_shared<RecordingWebViews>(runtime));
}

} // namespace platform
