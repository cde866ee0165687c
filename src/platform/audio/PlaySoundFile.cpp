#include "platform/audio/PlaySoundFile.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

namespace platform {

SoundPtr playSoundFile(Runtime& runtime, const std::string& contentPath, int loops) {
    auto sound = std::make_shared<Sound>(runtime);
    // Weak: the handlers live on the sound. The queued load keeps the sound
    // alive until one of them runs, and the playing channel keeps its data.
    std::weak_ptr<Sound> weak = sound;
    sound->on(Event::COMPLETE, [weak, loops](Event&) {
        if (auto s = weak.lock()) s->play(0, loops);
    });
    // The runtime outlives its sounds' handlers (they run on its loop).
    sound->on(ErrorEvent::IO_ERROR, [rt = &runtime](Event& e) {
        const std::string& text = static_cast<ErrorEvent&>(e).text();
        trace("The sound could not be loaded:", text);
        rt->diagnostics().show({"The sound could not be loaded", text, {}, {}});
    });
    sound->load(contentPath);
    return sound;
}

} // namespace platform
