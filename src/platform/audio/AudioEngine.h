#pragma once
#include "platform/audio/AudioOutput.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundDecodeQueue.h"
#include "platform/core/services/AudioService.h"

#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <algorithm>

namespace platform {

class Runtime;
class SoundChannel;

// The sound state of one runtime: the mixer, the channels that play, the
// global transform (SoundMixer) and the output that pulls the mixer.
//
// Where it lives: the runtime owns it (RuntimeServices::audio), wired by the
// driver (wireHeadlessServices) or a test's runtime, and it ends with that
// runtime, after the display tree; a new runtime starts with an engine of
// its own.
//
// Output selection: an engine starts on the headless sink, which mixes up to
// the runtime's clock each time the clock moves, virtual or real, so
// positions and ends fall at the same clock times as on a device. The window
// backend installs the audio device with setOutput(); setOutput(nullptr)
// goes back to the headless sink from the current clock time on.
//
// Ends: a voice that ends (on whatever thread mixed it) is posted to the
// runtime's completion queue; the channel's "soundComplete" is dispatched
// from there, on the frame loop thread.
class AudioEngine : public AudioService, public std::enable_shared_from_this<AudioEngine> {
public:
    // A new engine for `runtime`, on the headless sink; the caller wires it
    // into the runtime's services.
    static std::shared_ptr<AudioEngine> create(Runtime& runtime);
    // The engine wired into a runtime; throws std::logic_error when the
    // runtime has none (nobody wired its sound).
    static AudioEngine& in(Runtime& runtime);

    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    Mixer& mixer() { return *_mixer; }
    const std::shared_ptr<Mixer>& sharedMixer() const { return _mixer; }

    // Replaces the output (null: the headless sink).
    void setOutput(std::unique_ptr<AudioOutput> output);
    // The installed device output, or null on the headless sink.
    const AudioOutput* output() const { return _output.get(); }

    // Test hook: receives every block the headless sink mixes.
    using CaptureHook = std::function<void(const float* samples, std::size_t frames)>;
    void setCaptureHook(CaptureHook hook) { _capture = std::move(hook); }

    // Starts a voice for a new channel; the engine keeps the channel alive
    // until it ends or is stopped, so a dropped channel still plays out.
    std::shared_ptr<SoundChannel> play(SoundDataPtr data, double startMs, int loops, SoundTransform transform);
    // Stops every playing channel; none of them sends its end.
    void stopAll() override;

    // Where this runtime's sound files are decoded, off the frame loop.
    SoundDecodeQueue& decodeQueue() { return _decodeQueue; }

    // Made only by create(); the key keeps the constructor usable by make_shared.
    class Key {
        friend class AudioEngine;
        Key() = default;
    };
    AudioEngine(Key, Runtime& runtime);

private:
    friend class SoundChannel;
    void onClock(double nowMs);
    void onVoiceEnded(Mixer::VoiceId id);
    void stopChannel(Mixer::VoiceId id);

    Runtime& _runtime;
    std::shared_ptr<Mixer> _mixer;
    std::map<Mixer::VoiceId, std::shared_ptr<SoundChannel>> _playing;
    CaptureHook _capture;
    // The headless sink's reference point: the clock time and mixer frame
    // count when it (re)started.
    double _sinkOriginMs = 0;
    std::uint64_t _sinkOriginFrames = 0;
    std::vector<float> _sinkBuffer;
    SoundDecodeQueue _decodeQueue{std::min(std::thread::hardware_concurrency(), 8u)};
    // Declared last, so destroyed first: the device stops calling the mixer
    // before anything it reaches goes away.
    std::unique_ptr<AudioOutput> _output;
};

} // namespace platform
