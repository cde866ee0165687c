#include "platform/audio/Sound.h"

#include "platform/Runtime.h"
#include "platform/Trace.h"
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
    Runtime& rt = Runtime::instance();
    std::vector<std::uint8_t> bytes;
    std::string refused;
    try {
        bytes = readSoundFile(rt.files(), _url);
    } catch (const ContentFileError& e) {
        refused = e.what();
    }
    const auto size = static_cast<double>(bytes.size());
    std::shared_future<DecodedSound> decoded;
    if (refused.empty()) decoded = AudioEngine::of(rt)->decodeQueue().decode(std::move(bytes), "\"" + _url + "\"");
    // The decode runs on a worker; the completion takes its result on the
    // frame loop. The queued completion holds the sound, so a sound that
    // nobody else keeps still loads and reports.
    rt.post([sound = self<Sound>(), decoded, refused, size] { sound->finishLoad(decoded, refused, size); });
}

void Sound::finishLoad(const std::shared_future<DecodedSound>& pending, const std::string& refused, double size) {
    if (!refused.empty()) return fail(refused);
    _bytesTotal = size;
    DecodedSound decoded;
    try {
        decoded = pending.get();
    } catch (const SoundDecodeError& e) {
        return fail(e.what());
    } catch (const std::future_error&) { // the runtime's audio ended first
        return fail("\"" + _url + "\": the sound was not decoded before its runtime ended");
    }
    if (!decoded.warning.empty()) trace("Sound:", decoded.warning);
    _data = std::move(decoded.data);
    _bytesLoaded = _bytesTotal;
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
    if (!_data) trace("Sound.play: \"" + _url + "\" has no sound data; the play ends at once");
    return AudioEngine::of(Runtime::instance())->play(_data, startMs, loops, transform);
}

} // namespace platform
