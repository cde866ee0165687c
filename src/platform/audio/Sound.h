#pragma once
#include "platform/core/events/EventDispatcher.h"
#include "platform/audio/SoundChannel.h"
#include "platform/audio/SoundData.h"
#include "platform/audio/SoundDecoder.h"

#include <future>

#include <memory>
#include <string>

namespace platform {

class AudioEngine;
class Runtime;

// A sound file of the content, decoded whole into memory, that can be played
// any number of times at once. Made with std::make_shared.
//
// load() reads the file (through the runtime's content files) and decodes it
// on the runtime's decode queue, and finishes on the frame loop (a queued
// completion, which waits for the decode if it is not done): "progress" with
// the whole size, then "complete". A refused, missing or undecodable file
// gives "ioError" instead, its text naming the file and the problem. A file
// cut short but partly decodable loads what decodes and traces a warning
// naming the file.
class Sound : public EventDispatcher {
public:
    // A sound of `runtime`, to load.
    explicit Sound(Runtime& runtime) : _runtime(&runtime) {}
    // A sound over data decoded elsewhere (a movie decodes its frame sounds
    // as it loads): loaded already, from `url`. It belongs to no runtime:
    // it plays on the engine it is given.
    Sound(SoundDataPtr data, std::string url);

    // Starts loading; a sound loads once (a second call throws std::logic_error).
    void load(const std::string& contentPath);

    // A new channel playing from `startMs`; `loops` is the number of times
    // the play goes back to `startMs` after reaching the end (0 and below:
    // once). A sound without data (not loaded yet, or failed) traces that
    // and gives a channel that ends at once, so whoever waits for the end is
    // not left hanging.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, SoundTransform transform = {});
    // The same on `engine` (a sound of no runtime plays this way only).
    std::shared_ptr<SoundChannel> play(AudioEngine& engine, double startMs = 0, int loops = 0,
                                       SoundTransform transform = {});

    // Milliseconds of decoded sound (0 until loaded).
    double length() const { return _data ? _data->lengthMs() : 0; }
    double bytesLoaded() const { return _bytesLoaded; }
    double bytesTotal() const { return _bytesTotal; }
    const std::string& url() const { return _url; }
    bool loaded() const { return _data != nullptr; }
    // The decoded data, shared (null until loaded).
    const SoundDataPtr& data() const { return _data; }

    std::string toString() const override { return "[object Sound]"; }

private:
    void finishLoad(const std::shared_future<DecodedSound>& pending);
    void fail(const std::string& message);

    Runtime* _runtime = nullptr;
    std::string _url;
    bool _loadStarted = false;
    SoundDataPtr _data;
    double _bytesLoaded = 0;
    double _bytesTotal = 0;
};

using SoundPtr = std::shared_ptr<Sound>;

} // namespace platform
