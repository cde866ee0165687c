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
    // The queued load holds the sound, so a sound that nobody else keeps
    // still loads and reports.
    Runtime::instance().post([sound = self<Sound>()] { sound->finishLoad(); });
}

void Sound::finishLoad() {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = readSoundFile(Runtime::instance().files(), _url);
    } catch (const ContentFileError& e) {
        fail(e.what());
        return;
    }
    _bytesTotal = static_cast<double>(bytes.size());
    DecodedSound decoded;
    try {
        decoded = decodeSound(bytes, "\"" + _url + "\"");
    } catch (const SoundDecodeError& e) {
        fail(e.what());
        return;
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
