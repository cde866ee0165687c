/*
 * Registers the data file's resources in the media store and starts those marked for preload,
 * spread over frames within a time budget. execute fills _queue and _mediaToInit in parallel, then
 * arms one of two frame steps: preloadStep starts media, completionStep ends the run. Success,
 * load error and a vanished media all lead to mediaDone, which counts a position once; the last
 * count arms completion. COMPLETE is sent from a frame, not from inside execute, so frames must
 * keep coming and the owner must hold the command until then.
 */
#include "engine/init/commands/LoadMedias.h"

#include "engine/Context.h"
#include "engine/config/Config.h"
#include "engine/config/DataFiles.h"
#include "engine/config/Members.h"
#include "engine/errors/GameEngineError.h"
#include "engine/managers/MediasManager.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

#include <cmath>

namespace engine {

namespace {
constexpr double kDefaultBudgetMs = 10;

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
} // namespace

LoadMedias::LoadMedias() : LoadMedias(nullptr) {}

LoadMedias::LoadMedias(Clock budgetClock) : _clock(std::move(budgetClock)) { label = "LoadMedias"; }

void LoadMedias::destroy() { _callback = nullptr; }

void LoadMedias::execute(Callback callback, const std::shared_ptr<Config>& config) {
    _callback = std::move(callback);
    _config = config;
    platform::Runtime& runtime = _config->context->runtime();
    // Rounded down to whole milliseconds. The function refers to the runtime, which must therefore
    // outlive this command; a clock given to the constructor is kept.
    if (!_clock) _clock = [&runtime] { return std::floor(runtime.readClock()); };
    platform::trace("LOAD_MEDIAS", runtime.getTimer());
    auto app = _config->APP.lock();
    const bool isHost = app && app->isHost();
    if (_config->XmlConfig) _xmllist = mediaResources(*_config->XmlConfig);
    // Counted before anything is registered, so a hostile file is refused at once.
    if (_xmllist.size() > kMaxResources)
        throw GameEngineError("media of module " + _config->moduleName + ": the data file holds " +
                              std::to_string(_xmllist.size()) + " resources, more than " +
                              std::to_string(kMaxResources));
    // Starts with the ids already in the store, so a resource that clashes with one of those is
    // refused too.
    for (const auto& media : _config->mediasManager->medias()) _ids.insert(media->id);
    for (const auto& node : _xmllist) registerResource(node, isHost);

    _config->totalBytes = _sizeEstimatedTotal;
    _nbMediasToLoad = static_cast<int>(_mediaToInit.size());
    _index = -1;
    // With nothing to preload, completion still waits for a frame, so the caller gets COMPLETE
    // after execute has returned.
    if (_nbMediasToLoad == 0) {
        arm(false, true);
    } else {
        _startTimerIntervalTime = _clock();
        arm(true, false);
    }
}

void LoadMedias::registerResource(const pugi::xml_node& node, bool isHost) {
    const std::string src = node.attribute("src").as_string();
    platform::trace("path", src);
    const std::string resolved = resolveResourceSrc(src, _config->modulePath, isHost);
    if (startsWith(src, "RUBRIQUE/")) platform::trace("pathrub", resolved);
    else if (startsWith(src, "DATA/") && !isHost) platform::trace("pathdata", resolved);
    else platform::trace("pathmodule", src);

    const std::string id = node.attribute("id").as_string();
    // Stays 0 when the attribute is missing, not a number or infinite; a fraction is cut off, so
    // 9.7 becomes 9.
    double asVersion = 0;
    if (auto a = node.attribute("asVersion")) {
        const double v = parseNumberText(a.value());
        asVersion = std::isfinite(v) ? std::trunc(v) : 0;
    }
    platform::Record data;
    data.set("nodexml", platform::Value(std::make_shared<XmlElementCopy>(node)));
    platform::Record entry{{"id", id}, {"path", resolved}, {"type", node.attribute("type").as_string()},
                           {"asVersion", asVersion}, {"data", data}};

    auto& store = *_config->mediasManager;
    // Lookups would find only the first; a second one would still load.
    if (_ids.count(id)) {
        platform::trace("LoadMedias: media id \"" + id + "\" is given twice in the data file of module " +
                        _config->moduleName + "; the second one (" + src + ") is refused");
        return;
    }
    try {
        // A resource the store rejects is reported and left out, and the remaining ones are still
        // registered.
        store.addMedias(entry);
    } catch (const GameEngineError& e) {
        platform::trace("LoadMedias: resource skipped in", _config->moduleName, "-", e.what());
        _config->context->runtime().diagnostics().show(
            {"the data file of module " + _config->moduleName, std::string(e.what()) + ": the resource is left out", {}, {}});
        return;
    }
    _ids.insert(id);
    // Relies on addMedias having put the new media at the end of the store.
    const MediaPtr media = store.medias().back();

    // Only the exact text "true" counts; "True" or "1" registers the media without preloading it.
    // Both lists grow together because one position indexes both.
    if (std::string_view(node.attribute("preload").as_string()) == "true") {
        _mediaToInit.push_back(id);
        _queue.push_back(Queued{media, nullptr, false});
    }
}

// Milliseconds that preloadStep may spend starting media in one frame.
double LoadMedias::budget() const {
    auto root = _config && _config->context ? _config->context->hostContext() : nullptr;
    if (root && root->externConfig) return root->externConfig->loaderOptimization;
    return kDefaultBudgetMs;
}

// One listener serves both steps. It is added when the first is wanted and removed only when
// neither is, so repeated calls do not add a second one.
void LoadMedias::arm(bool preload, bool completion) {
    _preloadArmed = preload;
    _completionArmed = completion;
    const bool wanted = preload || completion;
    if (wanted && !_frameHandler) {
        std::weak_ptr<LoadMedias> weak = self<LoadMedias>();
        _frameHandler = on(platform::Event::ENTER_FRAME, [weak](platform::Event&) {
            auto command = weak.lock();
            if (!command) return;
            // Completion goes first: once it is armed, no further media is started.
            if (command->_completionArmed) command->completionStep();
            else if (command->_preloadArmed) command->preloadStep();
        });
    } else if (!wanted && _frameHandler) {
        removeEventListener(platform::Event::ENTER_FRAME, _frameHandler);
        _frameHandler = nullptr;
    }
}

void LoadMedias::preloadStep() {
    platform::trace("initEnterFrameHandler2", _config->moduleName, _nbMediasLoaded, _nbMediasToLoad);
    // Cleared so that a completion during a start does not carry the old value over; the last line
    // of this method decides again.
    _preloadArmed = false;
    _startTimerIntervalTime = _clock();
    const double limit = budget();
    ++_index;
    // Started before the budget is checked, so each preload frame moves on even with a budget of
    // 0.
    if (_index < _nbMediasToLoad) startMedia(_index);
    // With a budget of 10 and starts of 4 ms that finish later, media start at 0, 4 and 8, and the
    // loop stops at 12. A media that finishes inside its own start resets the start time in
    // mediaInitialized, and so renews the budget.
    while (_clock() - _startTimerIntervalTime <= limit) {
        ++_index;
        if (_index >= _nbMediasToLoad) break;
        startMedia(_index);
    }
    // A completion inside a start may have armed the completion step already.
    arm(_index < _nbMediasToLoad, _completionArmed);
}

void LoadMedias::startMedia(int position) {
    auto media = _queue[position].media.lock();
    // A media no longer in existence counts as done; otherwise the total would not be reached and
    // COMPLETE would not come.
    if (!media) {
        mediaDone(position);
        return;
    }
    std::weak_ptr<LoadMedias> weak = self<LoadMedias>();
    // Listens before init, so an error raised during init is counted as well.
    _queue[position].errorHandler = media->on(platform::ErrorEvent::IO_ERROR, [weak, position](platform::Event& e) {
        auto command = weak.lock();
        // After completion _mediaToInit is empty, so the position must not be used any more.
        if (!command || command->_finished) return;
        auto* error = dynamic_cast<platform::ErrorEvent*>(&e);
        platform::trace("LoadMedias: media", command->_mediaToInit[position], "could not be loaded -",
                        error ? error->text() : e.type());
        command->mediaDone(position);
    });
    media->init([weak, position] {
        if (auto command = weak.lock()) command->mediaDone(position);
    });
}

void LoadMedias::mediaDone(int position) {
    if (_finished) return;
    auto& queued = _queue[position];
    // A media may report both an error and its initialisation; only the first report is counted.
    if (queued.done) return;
    queued.done = true;
    if (auto media = queued.media.lock(); media && queued.errorHandler)
        media->removeEventListener(platform::ErrorEvent::IO_ERROR, queued.errorHandler);
    queued.errorHandler = nullptr;
    mediaInitialized();
}

void LoadMedias::mediaInitialized() {
    ++_nbMediasLoaded;
    platform::trace("nbMediasLoaded", _nbMediasLoaded);
    // A percentage: one of four gives 25. Failed media count too, and the divisor is not zero
    // because a queued media led here.
    _config->loadedBytes = 100.0 * _nbMediasLoaded / _nbMediasToLoad;
    _startTimerIntervalTime = _clock();
    // Arms the step instead of finishing here, since this may run inside preloadStep's loop, which
    // still uses _queue and _config.
    if (_nbMediasLoaded >= _nbMediasToLoad) arm(_preloadArmed, true);
}

void LoadMedias::completionStep() {
    platform::trace("allFinished");
    // Disarmed before the notification, so completion runs once.
    arm(false, false);
    // Late media callbacks test this flag and return before they touch the lists and _config
    // released below.
    _finished = true;
    _xmllist.clear();
    _mediaToInit.clear();
    _ids.clear();
    _queue.clear();
    _config.reset();
    platform::Event complete(platform::Event::COMPLETE);
    // Comes last because a listener may drop its reference to this command; the frame handler's
    // own pointer keeps it alive until the handler returns.
    dispatchEvent(complete);
}

} // namespace engine
