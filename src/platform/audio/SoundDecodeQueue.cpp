/*
 * Runs decode jobs on worker threads that start as jobs arrive, up to a fixed number. Each job is
 * a packaged task, so its result or exception reaches the caller through a shared future. One
 * mutex guards the job list and the stop flag, and jobs are taken in the order they were queued.
 */
#include "platform/audio/SoundDecodeQueue.h"

#include <algorithm>

namespace platform {

// At least one worker, or no thread would ever start and the futures would never be ready.
SoundDecodeQueue::SoundDecodeQueue(unsigned workers) : _workers(std::max(workers, 1u)) {}

SoundDecodeQueue::~SoundDecodeQueue() {
    // Outlives the lock and the joins: jobs not yet begun are destroyed at the end, which gives
    // their futures a broken promise (std::future_error), while a job already running is finished
    // first.
    std::deque<std::packaged_task<DecodedSound()>> dropped;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        dropped.swap(_jobs);
    }
    _wake.notify_all();
    for (auto& thread : _threads) thread.join();
}

std::shared_future<DecodedSound> SoundDecodeQueue::decode(std::vector<std::uint8_t> bytes, std::string name) {
    return push(std::packaged_task<DecodedSound()>(
        [bytes = std::move(bytes), name = std::move(name)] { return decodeSound(bytes, name); }));
}

std::shared_future<DecodedSound> SoundDecodeQueue::decodeFile(ContentFiles files, std::string contentPath,
                                                              std::string name) {
    return push(std::packaged_task<DecodedSound()>(
        [files = std::move(files), contentPath = std::move(contentPath), name = std::move(name)] {
            return decodeSound(readSoundFile(files, contentPath), name);
        }));
}

std::shared_future<DecodedSound> SoundDecodeQueue::run(std::function<DecodedSound()> job) {
    return push(std::packaged_task<DecodedSound()>(std::move(job)));
}

std::shared_future<DecodedSound> SoundDecodeQueue::push(std::packaged_task<DecodedSound()> job) {
    std::shared_future<DecodedSound> result = job.get_future().share();
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        // One more thread while there are fewer than jobs waiting.
        if (_threads.size() < _workers && _threads.size() < _jobs.size()) _threads.emplace_back([this] { work(); });
    }
    _wake.notify_one();
    return result;
}

void SoundDecodeQueue::work() {
    while (true) {
        std::packaged_task<DecodedSound()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Runs outside the lock, so other workers and callers can use the queue during a decode.
        job();
    }
}

} // namespace platform
