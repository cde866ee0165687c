#pragma once
#include "engine/init/commands/AbstractCommand.h"
#include "engine/medias/Media.h"

#include <pugixml.hpp>

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

// Registers every resource of the data file in the media store, in document
// order, then preloads those marked preload="true": from the next frame on,
// each frame starts at least one load and keeps starting loads while no more
// than the host's `loaderOptimization` milliseconds have passed. Config's
// `loadedBytes` follows the completions (0 to 100). Sends Event::COMPLETE on
// the frame after the last preloaded medium is done.
//
// A preloaded medium whose load fails is traced with its error (which names
// the file) and counted as done, so start-up goes on without it. A resource
// whose type names no kind, or whose id an earlier resource has taken, is
// traced and skipped. A data file of more than kMaxResources resources is
// refused (GameEngineError) before any is registered. Sound files named by
// several resources are decoded once (the store's SoundFiles).
class LoadMedias : public AbstractCommand {
public:
    static constexpr std::size_t kMaxResources = 1000;

    // Milliseconds for the per-frame budget.
    using Clock = std::function<double()>;

    // The budget is measured in whole milliseconds of the runtime's clock
    // (Runtime::readClock: real time in a window, moving within a frame;
    // virtual headless, standing still within a frame, so a headless
    // start-up does the same on any machine) of the runtime the configuration's
    // context was handed.
    LoadMedias();
    explicit LoadMedias(Clock budgetClock);

    void execute(Callback callback = nullptr, const std::shared_ptr<Config>& config = nullptr) override;
    // Forgets the stored callback (it is never called).
    void destroy() override;

    int nbMediasToLoad() const { return _nbMediasToLoad; }
    int nbMediasLoaded() const { return _nbMediasLoaded; }
    // Ids of the preload queue, in document order.
    const std::vector<std::string>& mediaToInit() const { return _mediaToInit; }

private:
    void registerResource(const pugi::xml_node& node, bool isHost);
    void preloadStep();
    void startMedia(int position);
    void mediaDone(int position);
    void mediaInitialized();
    void completionStep();
    void arm(bool preload, bool completion);
    double budget() const;

    Clock _clock;
    std::shared_ptr<Config> _config;
    std::vector<pugi::xml_node> _xmllist;
    int _index = -1;
    double _startTimerIntervalTime = 0;
    double _sizeEstimatedTotal = 0;
    int _nbMediasToLoad = 0;
    int _nbMediasLoaded = 0;
    std::vector<std::string> _mediaToInit;
    // Ids registered so far: a lookup per resource in the store would cost
    // the square of their number.
    std::unordered_set<std::string> _ids;

    // The medium each queue entry registered, and whether it is done.
    struct Queued {
        std::weak_ptr<Media> media;
        platform::EventHandler errorHandler;
        bool done = false;
    };
    std::vector<Queued> _queue;
    bool _preloadArmed = false;
    bool _completionArmed = false;
    bool _finished = false;
    platform::EventHandler _frameHandler;
};

using LoadMediasPtr = std::shared_ptr<LoadMedias>;

} // namespace engine
