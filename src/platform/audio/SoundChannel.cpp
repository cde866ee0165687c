/*
 * Links one play to its mixer voice through a weak reference to the engine, so a channel may
 * outlive the engine. While active, the position comes live from the mixer; halt() and detach()
 * store the last frame and clear _active, after which the stored frame answers.
 */
#include "platform/audio/SoundChannel.h"

#include "platform/audio/AudioEngine.h"

namespace platform {

SoundChannel::SoundChannel(Key, std::weak_ptr<AudioEngine> engine, Mixer::VoiceId voice, SoundTransform transform)
    : _engine(std::move(engine)), _voice(voice), _transform(transform) {}

std::shared_ptr<Mixer> SoundChannel::mixer() const {
    auto engine = _engine.lock();
    return engine ? engine->sharedMixer() : nullptr;
}

double SoundChannel::position() const {
    if (_active)
        if (auto m = mixer())
            if (auto frame = m->position(_voice)) return msForFrames(*frame);
    return msForFrames(_lastFrame);
}

void SoundChannel::setSoundTransform(SoundTransform transform) {
    _transform = transform;
    if (!_active) return;
    if (auto m = mixer()) m->setTransform(_voice, transform);
}

void SoundChannel::halt() {
    auto m = mixer();
    detach(m ? m->position(_voice) : std::nullopt);
}

void SoundChannel::detach(std::optional<std::size_t> frame) {
    if (!_active) return;
    if (frame) _lastFrame = *frame;
    _active = false;
}

void SoundChannel::stop() {
    if (!_active) return;
    // Holds the channel until this call returns, since stopChannel() still reads _voice.
    auto keep = weak_from_this().lock(); // the engine may hold the last reference
    halt();
    if (auto engine = _engine.lock()) engine->stopChannel(_voice);
}

void SoundChannel::finish() {
    halt();
    // Comes after halt(), because the mixer forgets the voice here and could no longer give its
    // final position.
    if (auto m = mixer()) m->stop(_voice);
    Event complete(Event::SOUND_COMPLETE);
    dispatchEvent(complete);
}

} // namespace platform
