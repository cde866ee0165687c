#include "platform/audio/Sound.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/SoundDecoder.h"

#include <stdexcept>

namespace platform {

Sound::Sound(SoundDataPtr data, std::string url)
    : _url(std::move(url)), _loadStarted(true), _data(std::move(data)) {}

void Sound::load(const std::string& contentPath) {
    if (_loadStarted) throw std::logic_error("Sound.load: this sound already loads \"" + _url + "\"");
    _loadStarted = true;
    _url = contentPath;
    if (!_runtime) throw std::logic_error("Sound.load: the sound of \"" + _url + "\" belongs to no runtime");
    Runtime& rt = *_runtime;
    // The file is read and decoded on a worker; the completion takes the
    // result on the frame loop, in load order. The queued completion holds
    // the sound, so a sound that nobody else keeps still loads and reports.
    auto decoded = AudioEngine::in(rt).decodeQueue().decodeFile(rt.files(), _url, "\"" + _url + "\"");
    rt.post([sound = self<Sound>(), decoded] { sound->finishLoad(decoded); });
}

void Sound::finishLoad(const std::shared_future<DecodedSound>& pending) {
    DecodedSound decoded;
    try {
        decoded = pending.get();
    } catch (const ContentFileError& e) { // refused, missing or unreadable
        return fail(e.what());
    } catch (const SoundDecodeError& e) {
        return fail(e.what());
    } catch (const std::future_error&) { // the runtime's audio ended first
        return fail("\"" + _url + "\": the sound was not decoded before its runtime ended");
    }
    if (!decoded.warning.empty()) trace("Sound:", decoded.warning);
    _data = std::move(decoded.data);
    _bytesTotal = _bytesLoaded = static_cast<double>(decoded.fileBytes);
    ProgressEvent progress(ProgressEvent::PROGRESS, _bytesLoaded, _bytesTotal);
    dispatchEvent(progress);
    Event complete(Event::COMPLETE);
    dispatchEvent(complete);
}

void Sound::fail(const std::string& message) {
    // Nobody listening would make the failure silent.
    if (!hasEventListener(ErrorEvent::IO_ERROR)) trace("Sound: unhandled ioError:", message);
    ErrorEvent error(ErrorEvent::IO_ERROR, message);
    dispatchEvent(error);
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, SoundTransform transform) {
    if (!_runtime) throw std::logic_error("Sound.play: \"" + _url + "\" belongs to no runtime");
    return play(AudioEngine::in(*_runtime), startMs, loops, transform);
}

std::shared_ptr<SoundChannel> Sound::play(AudioEngine& engine, double startMs, int loops, SoundTransform transform) {
    if (!_data) trace("Sound.play: \"" + _url + "\" has no sound data; the play ends at once");
    return engine.play(_data, startMs, loops, transform);
}

} // namespace platform
