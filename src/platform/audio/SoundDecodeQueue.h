#pragma once
#include "platform/core/runtime/ContentFiles.h"
#include "platform/audio/SoundDecoder.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// Decodes sound on worker threads, so that the sounds a module preloads
// together (often dozens, each decoded and resampled whole) and the sound
// tracks of videos are decoded side by side instead of one after the other
// on the frame loop. Every source of sound of a runtime goes through its one
// queue (AudioEngine::decodeQueue).
//
// Only the work moves: whoever waits for a result still takes it on its own
// thread, in its own order, so what the frame loop sees (events, traces,
// their order) does not depend on how the threads run. The workers start on
// the first decode; the destructor lets a decode under way finish, drops
// those not begun (their futures then hold std::future_error) and joins.
class SoundDecodeQueue {
public:
    // At most `workers` threads (at least one).
    explicit SoundDecodeQueue(unsigned workers);
    ~SoundDecodeQueue();
    SoundDecodeQueue(const SoundDecodeQueue&) = delete;
    SoundDecodeQueue& operator=(const SoundDecodeQueue&) = delete;

    // decodeSound(bytes, name) on a worker; its SoundDecodeError comes out of
    // the future's get().
    std::shared_future<DecodedSound> decode(std::vector<std::uint8_t> bytes, std::string name);
    // readSoundFile(files, contentPath), then decodeSound(bytes, name), on a
    // worker; a ContentFileError or SoundDecodeError comes out of get(). The
    // files are copied (a root path), so the job needs nothing of the runtime.
    std::shared_future<DecodedSound> decodeFile(ContentFiles files, std::string contentPath, std::string name);
    // Any other source's decoding (a video's sound track) on a worker; what
    // it throws comes out of get(). The job must need nothing of the frame
    // loop's objects.
    std::shared_future<DecodedSound> run(std::function<DecodedSound()> job);

private:
    std::shared_future<DecodedSound> push(std::packaged_task<DecodedSound()> job);
    void work();

    const unsigned _workers;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::packaged_task<DecodedSound()>> _jobs;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

} // namespace platform
