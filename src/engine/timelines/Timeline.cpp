/*
 * Drives the playback of one movie clip by frame or label, with listeners that compare the current
 * frame at each watched event. A play-until is described by a plan and run in two stages: a start
 * watcher waits for the first frame, then hands over to a stop watcher that halts the clip and
 * runs the callback. Loops use the same handover. The clip's ClipAttachments record holds the
 * current watcher and the operation that cancels a play, while the timeline manager keeps the
 * registry of stopped clips. Legends are shown and hidden along with these steps.
 */
#include "engine/timelines/Timeline.h"

#include "engine/Engine.h"
#include "engine/text/TextBloc.h"
#include "engine/timelines/ClipAttachments.h"
#include "platform/core/runtime/Trace.h"
#include "tools/GlobalesFunctions.h"

#include <algorithm>
#include <regex>

namespace engine {

using platform::Event;
using platform::EventHandler;
using platform::FrameRef;
using platform::MovieClipPtr;
using tools::GlobalesFunctions;

namespace {
constexpr const char* WATCHED = platform::Event::FRAME_CONSTRUCTED;
constexpr std::string_view LEGEND_PREFIX = "texte_";
} // namespace

// The id is what stands between the prefix and the first "$": "texte_12$a" gives "12", "texte_12"
// gives "12" too, and "texte_$a" gives an empty id, as does a name without the prefix.
std::string Timeline::legendTextId(const std::string& placeholderName) {
    if (!placeholderName.starts_with(LEGEND_PREFIX)) return "";
    const std::string rest = placeholderName.substr(LEGEND_PREFIX.size());
    return rest.substr(0, rest.find('$'));
}

std::shared_ptr<Timeline> Timeline::create(const MovieClipPtr& clip, TimelineManagerPtr manager,
                                           const std::shared_ptr<Engine>& engine) {
    auto made = std::make_shared<Timeline>(Passkey{}, clip, std::move(manager), engine);
    // Binding is a separate step after make_shared because selfPtr() needs a shared owner, which
    // does not exist yet inside the constructor.
    made->bind();
    return made;
}

Timeline::Timeline(Passkey, const MovieClipPtr& clip, TimelineManagerPtr manager, const std::shared_ptr<Engine>& engine)
    : _movie(clip), _timelineManager(std::move(manager)), _engine(engine) {}

Timeline::~Timeline() = default;

void Timeline::bind() {
    if (auto clip = movie()) ClipAttachments::of(*clip)->timeline = selfPtr();
}

// ---- watchers ----

EventHandler Timeline::makeWatcher(WatchAction act) {
    // The watcher knows itself weakly, so that it can remove itself without
    // owning itself.
    auto selfRef = std::make_shared<std::weak_ptr<const platform::EventCallback>>();
    EventHandler watcher = platform::makeHandler([selfRef, act = std::move(act)](Event&) {
        // The locked reference keeps the watcher alive while act runs, even when act uninstalls it
        // and so drops the clip's hold on it.
        if (auto me = selfRef->lock()) act(me);
    });
    *selfRef = watcher;
    return watcher;
}

void Timeline::install(const MovieClipPtr& clip, const EventHandler& watcher) {
    if (clip && watcher) clip->addEventListener(WATCHED, watcher);
}

void Timeline::uninstall(const MovieClipPtr& clip, const EventHandler& watcher) {
    if (clip && watcher) clip->removeEventListener(WATCHED, watcher);
}

// There is one such slot per clip, so recording a watcher replaces the previous one without
// uninstalling it. kilListeners relies on this slot to know what to remove.
void Timeline::record(const MovieClipPtr& clip, const EventHandler& watcher) {
    if (clip) ClipAttachments::of(*clip)->functionListener = watcher;
}

// True for any listener of the watched event, whoever installed it.
bool Timeline::hasWatchers(const MovieClipPtr& clip) { return clip && clip->hasEventListener(WATCHED); }

void Timeline::removeListeners(const MovieClipPtr& clip) {
    if (!hasWatchers(clip)) return;
    auto attachments = ClipAttachments::find(*clip);
    if (!attachments || !attachments->removeListeners) return;
    // A copy: the operation may be replaced while it runs.
    auto operation = attachments->removeListeners;
    operation();
}

// Goes through the clip and its direct children that are named clips, not deeper, and removes the
// recorded watcher of each. Other listeners of the same event stay.
void Timeline::kilListeners() {
    auto removeRecorded = [](const MovieClipPtr& clip) {
        if (!hasWatchers(clip)) return;
        platform::trace("kilListeners", GlobalesFunctions::parentsByPoints(clip));
        if (auto attachments = ClipAttachments::find(*clip)) uninstall(clip, attachments->functionListener);
    };
    auto clip = movie();
    if (!clip) return;
    removeRecorded(clip);
    for (const auto& child : clip->children()) {
        auto childClip = platform::as<platform::MovieClip>(child);
        if (childClip && !childClip->name().empty()) removeRecorded(childClip);
    }
}

// ---- frames and labels ----

bool Timeline::hasLabel(const MovieClipPtr& clip, const std::string& name) {
    return getFrameLabelByName(clip, name).has_value();
}

std::optional<platform::FrameLabel> Timeline::getFrameLabelByName(const MovieClipPtr& clip, const std::string& name) {
    if (!clip) return std::nullopt;
    for (const auto& label : clip->currentLabels())
        if (label.name == name) return label;
    return std::nullopt;
}

// Matches a label placed exactly on that frame, not the label in effect there.
std::optional<platform::FrameLabel> Timeline::getFrameLabel(const MovieClipPtr& clip, int frame) {
    if (!clip) return std::nullopt;
    for (const auto& label : clip->currentLabels())
        if (label.frame == frame) return label;
    return std::nullopt;
}

// The -1 for a missing label is a value that goTo recognises and ignores, so callers can pass the
// result on unchecked.
std::int32_t Timeline::turnLabelIntoFrame(const MovieClipPtr& clip, const std::string& name) {
    if (auto label = getFrameLabelByName(clip, name)) return label->frame;
    platform::trace("le clip " + GlobalesFunctions::parentsByPoints(clip) + " n'a pas de label " + name);
    return -1;
}

// Gives the index in the label list, not a frame. With labels A, B and C, "B" gives 1 and an
// unknown name gives 3, the list size, which GotoAndPlayLoop tests for. Without a clip the result
// is 0.
std::int32_t Timeline::getPosFrameLabelByName(const MovieClipPtr& clip, const std::string& name) {
    if (!clip) return 0;
    const auto& labels = clip->currentLabels();
    auto it = std::find_if(labels.begin(), labels.end(), [&](const auto& l) { return l.name == name; });
    return static_cast<std::int32_t>(it - labels.begin());
}

// A frame number passes through unchanged, with no check against the clip's length.
std::int32_t Timeline::frameOf(const MovieClipPtr& clip, const FrameRef& frame) {
    if (const int* n = std::get_if<int>(&frame)) return *n;
    return turnLabelIntoFrame(clip, std::get<std::string>(frame));
}

void Timeline::goTo(const MovieClipPtr& clip, const FrameRef& frame, bool play) {
    if (!clip) return;
    // The runtime refuses a label it lacks; here a missing label has become
    // frame -1 (traced), and a go-to below frame 1 does nothing at all.
    const std::int32_t number = frameOf(clip, frame);
    if (number < 1) return;
    if (play)
        clip->gotoAndPlay(number);
    else
        clip->gotoAndStop(number);
}

// ---- playback ----

void Timeline::GotoAndStop(const FrameRef& frame) { goTo(movie(), frame, false); }

void Timeline::Stop() {
    auto clip = movie();
    if (!clip) return;
    // Cancels a pending play-until first, so its callback does not run after this stop.
    // Registering the clip then makes PauseManager leave it alone, so a wake does not restart it.
    removeListeners(clip);
    if (_timelineManager) _timelineManager->addMovie(clip);
    clip->stop();
}

void Timeline::Play() {
    auto clip = movie();
    if (!clip) return;
    removeListeners(clip);
    if (_timelineManager) _timelineManager->removeMovie(clip);
    clip->play();
}

void Timeline::GotoAndPlay(const FrameRef& frame) {
    auto clip = movie();
    if (!clip) return;
    removeListeners(clip);
    goTo(clip, frame, true);
    if (_timelineManager) _timelineManager->removeMovie(clip);
}

void Timeline::GotoAndPlayFrame1() { GotoAndPlay(1); }

// Plays a segment over and over. With labels A at 1, B at 10 and C at 20 in a clip of 30 frames,
// "B" plays from 10 and jumps back on reaching 20, while "C", the last label, runs to 30 before
// jumping back.
void Timeline::GotoAndPlayLoop(const FrameRef& frame) {
    auto clip = movie();
    if (!clip) return;
    removeListeners(clip);
    const auto& labels = clip->currentLabels();
    // The segment runs up to the label after the one given, or after the one
    // in effect for a frame number ("" when none is: the segment then runs to
    // the last frame).
    const auto* name = std::get_if<std::string>(&frame);
    const auto pos = static_cast<size_t>(getPosFrameLabelByName(clip, name ? *name : clip->currentLabel()));
    if (name && pos == labels.size()) {
        platform::trace("ALERT !!! le label " + *name + " n'existe pas dans le clip " + clip->name());
        return;
    }
    // With a name, pos is a valid index here thanks to the return above. With a frame number it
    // may equal the list size, which the next line turns into the clip's last frame.
    const std::int32_t start = name ? labels[pos].frame : std::get<int>(frame);
    const std::int32_t loopEnd = pos + 1 < labels.size() ? labels[pos + 1].frame : clip->totalFrames();
    std::weak_ptr<platform::MovieClip> weakClip = clip;
    auto self = selfPtr();
    // Stays installed from round to round. It holds the clip weakly, so the listener does not keep
    // its own clip alive.
    EventHandler loop = makeWatcher([weakClip, start, loopEnd](const EventHandler&) {
        auto c = weakClip.lock();
        if (c && c->currentFrame() == loopEnd) goTo(c, start, true);
    });
    // Runs once, on reaching the start frame: it replaces itself with the loop watcher and shows
    // the legends. They wait until then because their placeholders are looked up among the clip's
    // children, which depend on the frame.
    EventHandler startWatcher = makeWatcher([self, weakClip, start, loop](const EventHandler& me) {
        auto c = weakClip.lock();
        if (!c || c->currentFrame() != start) return;
        uninstall(c, me);
        install(c, loop);
        record(c, loop);
        self->legendesMediasShow();
    });
    // The watcher is in place before the jump, so that the arrival on the start frame is not
    // missed.
    install(clip, startWatcher);
    record(clip, startWatcher);
    legendesMediasHide();
    goTo(clip, start, true);
    if (_timelineManager) _timelineManager->removeMovie(clip);
}

void Timeline::GotoAndPlayUntilTheEnd(const FrameRef& frame, std::function<void()> callback) {
    auto clip = movie();
    if (!clip) return;
    removeListeners(clip);
    PlayUntilPlan plan;
    plan.target = clip;
    // With no stopClip in the plan, the stop watcher simply stops the clip on its last frame.
    plan.played = true;
    plan.start = frameOf(clip, frame);
    plan.stop = clip->totalFrames();
    plan.hideLegends = true;
    plan.legendsAtStop = true;
    // Stop, Play and the go-tos leave a play to the end running.
    plan.cancellable = false;
    plan.atStop = std::move(callback);
    runPlayUntil(std::move(plan));
}

// A clip given in the options replaces the timeline's own, and its pending play is then not
// cancelled here. Without labelPlay the plan counts as not played: the clip jumps straight to its
// stop frame.
Timeline::PlayUntilPlan Timeline::basePlan(const PlayUntilOptions& p) {
    PlayUntilPlan plan;
    plan.target = p.mc;
    if (!plan.target) {
        plan.target = movie();
        removeListeners(plan.target);
    }
    if (!plan.target) return plan;
    plan.played = p.labelPlay.has_value();
    if (plan.played) plan.start = frameOf(plan.target, *p.labelPlay);
    return plan;
}

void Timeline::GotoAndPlayUntil(PlayUntilOptions p) {
    PlayUntilPlan plan = basePlan(p);
    if (!plan.target) return;
    plan.stop = plan.target->totalFrames();
    // labelStop wins over beforeLabelStop, and with neither the clip runs to its last frame. For a
    // label at frame 20, labelStop stops on 20 and beforeLabelStop on 19.
    if (p.labelStop)
        plan.stop = frameOf(plan.target, *p.labelStop);
    else if (p.beforeLabelStop)
        plan.stop = turnLabelIntoFrame(plan.target, *p.beforeLabelStop) - 1;
    plan.hideLegends = true;
    plan.stopClip = [after = p.afterLabelStop](const MovieClipPtr& c) {
        if (after)
            goTo(c, *after, false);
        else
            c->stop();
    };
    plan.atStop = std::move(p.callback);
    runPlayUntil(std::move(plan));
}

// Runs a plan with up to two watchers. Both capture the timeline strongly, so it lives on while
// they are held, but the clip weakly.
void Timeline::runPlayUntil(PlayUntilPlan plan) {
    const MovieClipPtr& target = plan.target;
    std::weak_ptr<platform::MovieClip> weakClip = target;
    auto self = selfPtr();
    const bool played = plan.played;
    // A jump without a play has no start watcher to show the legends, so the stop watcher must do
    // it.
    const bool showAtStop = !played || plan.legendsAtStop;
    EventHandler stopWatcher = makeWatcher(
        [self, weakClip, showAtStop, stop = plan.stop, stopClip = plan.stopClip,
         atStop = plan.atStop](const EventHandler& me) {
            auto c = weakClip.lock();
            if (!c || c->currentFrame() != stop) return;
            if (showAtStop) self->legendesMediasShow();
            // Cleared and uninstalled before the callback, which may start another play on this
            // clip: doing it afterwards would wipe the new play's record.
            ClipAttachments::of(*c)->functionListener = nullptr;
            uninstall(c, me);
            if (stopClip)
                stopClip(c);
            else
                c->stop();
            // Registered as stopped before the callback, so that a callback which plays the clip
            // again can take it back out of the registry.
            if (self->_timelineManager) self->_timelineManager->addMovie(c);
            if (atStop) atStop();
        });
    EventHandler startWatcher;
    if (played) {
        // The stop watcher is installed only once the start frame is reached, so the stop frame
        // does not count before that. The hook runs between recording and installing it.
        startWatcher = makeWatcher([self, weakClip, start = plan.start, stopWatcher, beforeShow = plan.atStartFirst,
                                    hook = plan.atStartHook](const EventHandler& me) {
            auto c = weakClip.lock();
            if (!c || c->currentFrame() != start) return;
            if (beforeShow) beforeShow();
            self->legendesMediasShow();
            uninstall(c, me);
            record(c, stopWatcher);
            if (hook) hook();
            install(c, stopWatcher);
        });
    }
    // Cancelling takes off whichever watcher is active and does not run the callback. The start
    // watcher is null for a plain jump, which uninstall ignores.
    if (plan.cancellable)
        ClipAttachments::of(*target)->removeListeners = [weakClip, startWatcher, stopWatcher] {
            auto c = weakClip.lock();
            if (!c) return;
            uninstall(c, startWatcher);
            uninstall(c, stopWatcher);
            ClipAttachments::of(*c)->functionListener = nullptr;
        };
    if (plan.hideLegends) legendesMediasHide();
    if (!played) {
        record(target, stopWatcher);
        // Installed before the jump, because it is the arrival on the stop frame that triggers the
        // legends and the callback.
        install(target, stopWatcher);
        goTo(target, plan.stop, false);
        if (plan.afterJump) plan.afterJump();
        if (_timelineManager) _timelineManager->addMovie(target);
    } else {
        record(target, startWatcher);
        install(target, startWatcher);
        goTo(target, plan.start, true);
        if (_timelineManager) _timelineManager->removeMovie(target);
    }
}

// ---- legends ----

void Timeline::legendesMediasShow() {
    auto eng = engine();
    auto clip = movie();
    if (!eng || !clip) return;
    static const std::regex pattern("^texte_");
    for (const auto& placeholder : GlobalesFunctions::getChildrenByNameRecursive(clip, pattern)) {
        const std::string id = legendTextId(placeholder->name());
        // A placeholder without an id before its "$" names no text.
        if (id.empty()) continue;
        platform::Record options{{"id", id}, {"model", platform::Value(placeholder)}};
        auto bloc = eng->showLM(options);
        // No bloc came back for this placeholder, so there is nothing to hide later.
        if (!bloc) continue;
        if (std::find(_legendesMedias.begin(), _legendesMedias.end(), bloc) != _legendesMedias.end())
            platform::trace("LM deja presente ?" "?!!! ca marche ?");
        _legendesMedias.push_back(bloc);
    }
}

void Timeline::legendesMediasHide() {
    auto eng = engine();
    // Without the engine the list is left as it is.
    if (!eng) return;
    for (const auto& bloc : _legendesMedias) eng->hideLM(bloc);
    _legendesMedias.clear();
}

void Timeline::destroy() {
    // The clip's attachment may hold the last reference to this timeline.
    auto keepAlive = selfPtr();
    auto clip = movie();
    if (clip) {
        platform::trace("destroy : " + clip->name());
        // Both calls are needed: the first cancels a cancellable play-until, the second removes
        // the recorded watcher, which covers loops and plays to the end, as these install no
        // cancelling operation.
        removeListeners(clip);
        kilListeners();
        // A newer timeline bound to the clip keeps its binding.
        auto attachments = ClipAttachments::of(*clip);
        if (attachments->timeline.get() == this) attachments->timeline = nullptr;
        platform::trace("destroy : " + clip->name() + " a encore des listeners :", hasWatchers(clip));
        if (_timelineManager) _timelineManager->removeMovie(clip);
    }
    // Reset last, since the steps above still use the clip and the manager.
    _movie.reset();
    _timelineManager.reset();
    _engine.reset();
    _legendesMedias.clear();
}

} // namespace engine
