#include "platform/audio/PlaySoundFile.h"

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
    sound->on(ErrorEvent::IO_ERROR, [](Event& e) {
        trace("The sound could not be loaded:", static_cast<ErrorEvent&>(e).text());
    });
    sound->load(contentPath);
    return sound;
}

} // namespace platform
