#include "platform/audio/AudioEngine.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/audio/SoundChannel.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {
constexpr std::size_t kSinkBlock = 1024;
} // namespace

AudioEngine& AudioEngine::in(Runtime& rt) {
    auto* engine = dynamic_cast<AudioEngine*>(&rt.services().audio());
    if (!engine) throw std::logic_error("the runtime has no sound engine: its services were not wired");
    return *engine;
}

std::shared_ptr<AudioEngine> AudioEngine::create(Runtime& rt) {
    auto engine = std::make_shared<AudioEngine>(Key{}, rt);
    std::weak_ptr<AudioEngine> weak = engine;
    engine->_mixer = std::make_shared<Mixer>([rt = &rt, weak](Mixer::VoiceId id) {
        // Any thread: hand the end over to the frame loop.
        rt->post([weak, id] {
            if (auto e = weak.lock()) e->onVoiceEnded(id);
        });
    });
    // The runtime owns the engine (through its services, not through this listener).
    rt.addClockListener([weak](double nowMs) {
        if (auto e = weak.lock()) e->onClock(nowMs);
    });
    return engine;
}

AudioEngine::AudioEngine(Key, Runtime& runtime) : _runtime(runtime), _sinkOriginMs(runtime.now()) {}

AudioEngine::~AudioEngine() {
    _output.reset();
    // Channels kept by others outlive the runtime: they keep their last position.
    for (auto& [id, channel] : _playing) channel->detach(_mixer->position(id));
    _mixer->stopAll();
}

void AudioEngine::setOutput(std::unique_ptr<AudioOutput> output) {
    _output = std::move(output);
    if (!_output) {
        // The headless sink goes on from now, without catching up the time
        // the device was playing.
        _sinkOriginMs = _runtime.now();
        _sinkOriginFrames = _mixer->framesMixed();
    }
}

void AudioEngine::onClock(double nowMs) {
    if (_output) return;
    const std::uint64_t target = _sinkOriginFrames + framesForMs(nowMs - _sinkOriginMs);
    std::uint64_t mixed = _mixer->framesMixed();
    if (mixed >= target) return;
    // Without a listener the voices only move on (no samples are summed),
    // in the same blocks, so their ends come in the same order.
    if (_capture) _sinkBuffer.resize(kSinkBlock * kMixChannels);
    while (mixed < target) {
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(kSinkBlock, target - mixed));
        if (_capture) {
            _mixer->mix(_sinkBuffer.data(), n);
            _capture(_sinkBuffer.data(), n);
        } else {
            _mixer->skip(n);
        }
        mixed += n;
    }
}

std::shared_ptr<SoundChannel> AudioEngine::play(SoundDataPtr data, double startMs, int loops, SoundTransform transform) {
    const Mixer::VoiceId id = _mixer->start(std::move(data), framesForMs(startMs), loops, transform);
    auto channel = std::make_shared<SoundChannel>(SoundChannel::Key{}, weak_from_this(), id, transform);
    // Registered before any end of this voice can be delivered: ends reach
    // the engine only through the completion queue, on this thread.
    _playing.emplace(id, channel);
    return channel;
}

void AudioEngine::stopChannel(Mixer::VoiceId id) {
    _mixer->stop(id);
    _playing.erase(id);
}

void AudioEngine::stopAll() {
    auto playing = std::move(_playing);
    _playing.clear();
    for (auto& [id, channel] : playing) channel->halt();
    _mixer->stopAll();
}

void AudioEngine::onVoiceEnded(Mixer::VoiceId id) {
    auto it = _playing.find(id);
    if (it == _playing.end()) return; // stopped after it ended: no end to report
    auto channel = it->second;
    _playing.erase(it);
    channel->finish();
}

} // namespace platform
