/*
 * Walks the labels of a main clip as a chain of steps. GotoAndPlayUntil starts a step: it numbers
 * it, notes which clips are on stage, fills a plan and lets the base class run it. At the stop
 * frame the plan runs either the caller's callback or labelProtocol, which starts a child clip or
 * a comment and hands it an end action. That action calls nextLabel, which picks the following
 * label and starts the next step, or ends the module. The step number ties late end actions and
 * work queued during a hold to their step, and deferred actions hold the sequencer weakly.
 */
#include "engine/timelines/TimelineLinear.h"

#include "engine/Engine.h"
#include "engine/timelines/ClipAttachments.h"
#include "engine/typeargument/CommentObject.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "tools/GlobalesFunctions.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <utility>

namespace engine {

using platform::FrameRef;
using platform::MovieClip;
using platform::MovieClipPtr;
using tools::GlobalesFunctions;

namespace {
constexpr int kNoiseClips = 9;

// Label and hook names are built from this text, so stop frame 12 given as a number is handled as
// label "12", with the hook "label12".
std::string frameText(const FrameRef& frame) {
    if (const int* n = std::get_if<int>(&frame)) return std::to_string(*n);
    return std::get<std::string>(frame);
}

MovieClipPtr childClip(const MovieClipPtr& parent, const std::string& name) {
    return parent ? platform::as<MovieClip>(parent->getChildByName(name)) : nullptr;
}
} // namespace

std::shared_ptr<TimelineLinear> TimelineLinear::create(platform::Runtime& runtime, const MovieClipPtr& clip,
                                                       const std::shared_ptr<Engine>& engine,
                                                       const std::shared_ptr<StoryLogic>& logic,
                                                       TimelineManagerPtr manager,
                                                       std::optional<LabelsCallback> labelsCallback) {
    auto made = std::make_shared<TimelineLinear>(Passkey{}, runtime, clip, engine, logic, std::move(manager),
                                                 std::move(labelsCallback));
    // Binding waits until the shared pointer exists, because the clip's attachment keeps the
    // timeline as a shared_ptr and a constructor cannot hand one out.
    made->bind();
    return made;
}

TimelineLinear::TimelineLinear(Passkey key, platform::Runtime& runtime, const MovieClipPtr& clip,
                               const std::shared_ptr<Engine>& engine,
                               const std::shared_ptr<StoryLogic>& logic, TimelineManagerPtr manager,
                               std::optional<LabelsCallback> labelsCallback)
    : Timeline(key, clip, std::move(manager), engine),
      _runtime(runtime),
      _labelsCallback(std::move(labelsCallback)),
      _levelFunction(logic) {}

// ---- label names ----

std::string TimelineLinear::labelPrefix(const std::string& label) { return label.substr(0, label.find('_')); }

// Only one leading underscore goes: "_A01 bis" becomes "A01 bis" and is then cut to "A01", while
// "__A01" keeps its second underscore.
std::string TimelineLinear::commentCode(const std::string& label) {
    const std::string code = !label.empty() && label[0] == '_' ? label.substr(1) : label;
    return GlobalesFunctions::deleteSpaceAtStringEnd(code);
}

// Only the first underscore separates, so "WAIT_porte_2" names the child "porte_2".
std::string TimelineLinear::waitChildName(const std::string& label) {
    const size_t underscore = label.find('_');
    return GlobalesFunctions::deleteSpaceAtStringEnd(underscore == std::string::npos ? "" : label.substr(underscore + 1));
}

// ---- helpers ----

const TimelineLinear::LabelEntry* TimelineLinear::entryOf(const std::string& label) const {
    // A missing table and a missing label look the same to the caller. The pointer leads into the
    // table itself and is good only until the table changes.
    if (!_labelsCallback) return nullptr;
    auto it = _labelsCallback->find(label);
    return it == _labelsCallback->end() ? nullptr : &it->second;
}

// Hooks are optional: without a living logic, or without a hook of that name, nothing happens and
// nothing is traced.
void TimelineLinear::callHook(const std::string& name, const std::string& traceSuffix) {
    auto logic = _levelFunction.lock();
    if (!logic) return;
    const StoryLogic::Hook* hook = logic->findHook(name);
    if (!hook) return;
    platform::trace("Execute la fonction nommée " + name + traceSuffix);
    // A copy: the hook may change the logic's table.
    StoryLogic::Hook call = *hook;
    call();
}

std::function<void()> TimelineLinear::nextLabelAction() {
    return [weak = std::weak_ptr<TimelineLinear>(self<TimelineLinear>())] {
        if (auto s = weak.lock()) s->nextLabel();
    };
}

// The step number is captured when the action is made, so it must be requested within the step it
// is to end. An action made in step 4 and called when _step is 5 only leaves a trace.
std::function<void()> TimelineLinear::endOfThisStep() {
    return [weak = std::weak_ptr<TimelineLinear>(self<TimelineLinear>()), step = _step] {
        auto s = weak.lock();
        if (!s) return;
        if (s->_step != step) {
            platform::trace("TimelineLinear: the end of an earlier step is ignored, a later step runs");
            return;
        }
        s->nextLabel();
    };
}

// The attachment holds the clip's newest timeline, which may have replaced this one, so the walk
// goes on through whatever is bound there.
std::shared_ptr<Timeline> TimelineLinear::boundTimeline(const MovieClipPtr& main) {
    auto attachments = ClipAttachments::find(*main);
    if (attachments && attachments->timeline) return attachments->timeline;
    return selfPtr();
}

// The child's timeline shares the registry of stopped clips but gets no engine, so it handles no
// legends. A null callback lets the clip play out without moving the story.
void TimelineLinear::playChild(const MovieClipPtr& clip, std::int32_t start, std::function<void()> callback) {
    interneAnim = Timeline::create(clip, _timelineManager);
    PlayUntilOptions p;
    p.labelPlay = start;
    p.labelStop = clip->totalFrames();
    p.callback = std::move(callback);
    interneAnim->GotoAndPlayUntil(std::move(p));
}

// ---- clips under the main clip ----

std::vector<platform::DisplayObjectPtr> TimelineLinear::initListeMovie() const {
    // Asked of the object itself: cheaper than a cast, and the tree is
    // walked twice a step.
    return GlobalesFunctions::getChildrenRecursive(
        movie(), [](const platform::DisplayObjectPtr& o, const platform::Record&) { return o->asMovieClip() != nullptr; });
}

// Works by difference: a clip in the snapshot taken at the start of the step but absent from the
// tree now has left. The addresses in the set are only compared, never followed.
void TimelineLinear::testeListeMovie() {
    auto main = movie();
    if (!main) return;
    // A set of what is under the main clip now: one lookup per clip of the
    // snapshot instead of a search through the list.
    std::unordered_set<const platform::DisplayObject*> now;
    for (const auto& o : initListeMovie()) now.insert(o.get());
    for (const auto& weak : _listeMovieBeforeGTAPU) {
        const auto object = weak.lock();
        MovieClip* clip = object ? object->asMovieClip() : nullptr;
        // Skips clips already freed, the main clip itself, single-frame clips, which have nothing
        // to stop, and clips still on stage.
        if (!clip || clip == main.get() || clip->totalFrames() <= 1 || now.contains(object.get())) continue;
        if (_timelineManager && _timelineManager->isStoppedMovie(std::static_pointer_cast<MovieClip>(object)))
            continue;
        clip->stop();
    }
}

// ---- one step ----

void TimelineLinear::GotoAndPlayUntil(PlayUntilOptions options) {
    // Must come before any other work: from here on, end actions and queued work of the previous
    // step no longer match and are dropped.
    ++_step;
    GotoAndPlayUntilParams = std::make_shared<PlayUntilOptions>(std::move(options));
    // The local pointer keeps this step's options alive for the closures below, even after a later
    // step has replaced the member.
    const std::shared_ptr<PlayUntilOptions> p = GotoAndPlayUntilParams;
    // The snapshot has to be taken before the clip moves, otherwise testeListeMovie would find no
    // difference.
    _listeMovieBeforeGTAPU.clear();
    for (const auto& o : initListeMovie()) _listeMovieBeforeGTAPU.push_back(o);
    legendesMediasHide();

    PlayUntilPlan plan = basePlan(*p);
    if (!plan.target) return;
    const MovieClipPtr target = plan.target;

    auto missingStop = [&](const std::string& label) {
        const std::string what =
            "the clip " + GlobalesFunctions::parentsByPoints(target) + " has no label " + label + ": the step cannot stop there";
        _runtime.diagnostics().report("TimelineLinear", what);
    };
    if (p->labelStop) {
        if (const auto* name = std::get_if<std::string>(&*p->labelStop)) {
            // Runs only for a jump, and before the clip moves: a jump to "WAIT_porte" first calls
            // the hook "beforeLabelWAIT_porte".
            if (!plan.played) callHook("beforeLabel" + *name, " dans CapsuleAlgo");
            plan.stop = turnLabelIntoFrame(target, *name);
            if (plan.stop < 1) missingStop(*name);
        } else {
            plan.stop = std::get<int>(*p->labelStop);
        }
    } else if (p->beforeLabelStop) {
        plan.stop = turnLabelIntoFrame(target, *p->beforeLabelStop);
        if (plan.stop < 1) missingStop(*p->beforeLabelStop);
    } else {
        platform::trace("//INFO : pas de labelStop envoyé, le clip s'arrêtera à la fin de sa timeline");
        plan.stop = target->totalFrames();
    }

    std::weak_ptr<TimelineLinear> weak = self<TimelineLinear>();
    std::weak_ptr<MovieClip> weakTarget = target;
    // A callback replaces the label handling altogether. Without one, only a labelStop leads to
    // labelProtocol; a step given by beforeLabelStop just stops. The inner closure locks again
    // because the sequencer or the clip may be gone when a hold ends.
    plan.atStop = [weak, weakTarget, p] {
        auto s = weak.lock();
        if (!s) return;
        s->whenFree([weak, weakTarget, p] {
            auto freed = weak.lock();
            if (!freed) return;
            if (p->callback)
                p->callback();
            else if (p->labelStop)
                freed->labelProtocol(frameText(*p->labelStop), weakTarget.lock());
        });
    };
    plan.atStartFirst = [weak] {
        if (auto s = weak.lock()) s->testeListeMovie();
    };
    // Reading labelPlay here relies on the plan being marked as played only when the options carry
    // a start frame.
    if (plan.played) {
        plan.atStartHook = [weak, label = frameText(*p->labelPlay)] {
            if (auto s = weak.lock())
                s->whenFree([weak, label] {
                    if (auto freed = weak.lock()) freed->callHook("label" + label, " dans CapsuleAlgo");
                });
        };
    }
    plan.afterJump = [weak] {
        if (auto s = weak.lock()) s->testeListeMovie();
    };
    runPlayUntil(std::move(plan));
}

// The order decides: a function entry replaces the hook and the automatic handling, otherwise the
// hook runs first and the prefix is looked at after it. Without a table nothing happens here.
void TimelineLinear::labelProtocol(const std::string& label, const MovieClipPtr& target) {
    if (!_labelsCallback || !target) return;
    const LabelEntry* entry = entryOf(label);
    if (entry && std::holds_alternative<std::function<void()>>(*entry)) {
        platform::trace("_______________ function activée au label " + label);
        // A copy: the entry may change the table.
        auto fn = std::get<std::function<void()>>(*entry);
        if (fn) fn();
        return;
    }
    callHook("label" + label, " dans CapsuleAlgo__");
    const std::string prefix = labelPrefix(label);
    if (prefix == "WAIT") {
        const std::string name = waitChildName(label);
        platform::trace("_______________ WAIT detecté attente de fin du clip " + name);
        // The child's last frame ends the step. If the child does not exist the story moves on at
        // once, so a wrong name does not block it.
        if (auto child = childClip(target, name)) {
            playChild(child, 1, endOfThisStep());
        } else {
            platform::trace("ALERT !!!! il n'existe pas de clip nommé " + name);
            nextLabel();
        }
    } else if (prefix == "PLAY") {
        platform::trace("_______________ PLAY detecté");
        // nextLabel plays the PLAY labels it meets as segments with their own callback, so this
        // branch serves a PLAY label given as a stop. The anim resumes one frame further: at frame
        // 4 of 10 it starts from 5, at frame 10 it stays there.
        if (auto anim = childClip(target, "anim")) {
            const int last = anim->totalFrames();
            playChild(anim, anim->currentFrame() < last ? anim->currentFrame() + 1 : last, nullptr);
        }
    } else if (prefix == "ATTENTE") {
        // Nothing is started, so the step lasts until nextLabel is called from elsewhere.
        platform::trace("ATTENTE detecté");
    } else {
        commentStep(label, target);
    }
}

void TimelineLinear::commentStep(const std::string& label, const MovieClipPtr& target) {
    // The minimum keeps substr from throwing on an empty label, where position 1 would lie past
    // the end.
    platform::trace("_______________ son suivant)" + label.substr(std::min<size_t>(1, label.size())));
    MovieClipPtr anim = childClip(target, "anim");
    if (!anim) anim = childClip(target, "anim_");
    const std::string code = commentCode(label);
    std::int32_t animStart = 1;
    if (anim) {
        const int current = anim->currentFrame(), last = anim->totalFrames();
        // An anim still on frame 1 plays from there, so its first frame is not skipped. In a clip
        // of 10 frames, 4 gives 5 and 10 gives 10.
        animStart = current == 1 ? 1 : current < last ? current + 1 : last;
    }
    const LabelEntry* entry = entryOf(label);
    const bool prioAnim = entry && std::holds_alternative<std::string>(*entry) &&
                          std::get<std::string>(*entry) == PRIO_ANIM;
    auto eng = engine();
    // Comment and anim run side by side, but only one of them may end the step. Here it is the
    // comment; the anim gets no callback.
    if (!prioAnim) {
        CommentObject comment;
        comment.code = code;
        comment.callback = endOfThisStep();
        if (eng) eng->playComment(comment);
        if (anim) playChild(anim, animStart, nullptr);
        return;
    }
    platform::trace("_____ priorité à l'anim détectée, on passera au label suivant à la fin de l'anim du clip anim");
    if (!anim) {
        platform::trace("ALERT !!!! il n'existe pas de clip nommé anim alors que la priorité est mise sur prioAnim "
                        "dans labelsCallback pour ce label " +
                        label);
        return;
    }
    // The roles are reversed: the anim carries the end action and the comment is sent without a
    // callback, so its end moves nothing.
    playChild(anim, animStart, endOfThisStep());
    CommentObject comment;
    comment.code = code;
    if (eng) eng->playComment(comment);
}

// ---- moving on ----

void TimelineLinear::stopNoiseClips(const MovieClipPtr& main) {
    // The clips must be numbered from 1 without gaps, since the first missing one ends the search:
    // with 1, 2 and 4 present, 4 is not stopped.
    for (int n = 1; n <= kNoiseClips; ++n) {
        auto noise = childClip(main, "bruit_" + GlobalesFunctions::gimme2digits(n));
        if (!noise) break;
        // A short-lived timeline does the stopping so that the registry learns of it, and is
        // unbound from the clip right after.
        auto timeline = Timeline::create(noise, _timelineManager);
        timeline->Stop();
        timeline->destroy();
    }
}

// Queued work is tagged with the step current now, not with the one current when the hold ends.
void TimelineLinear::whenFree(std::function<void()> act) {
    if (_held)
        _pending.emplace_back(_step, std::move(act));
    else
        act();
}

void TimelineLinear::setHeld(bool held) {
    _held = held;
    if (held) return;
    auto keepAlive = self<TimelineLinear>();
    // The list is moved out first, because the actions run below may queue new ones while it is
    // being walked.
    auto pending = std::exchange(_pending, {});
    for (size_t i = 0; i < pending.size(); ++i) {
        // The remainder goes in front of anything queued meanwhile. If the first of A, B, C holds
        // again and queues D, the list becomes B, C, D.
        if (_held) {
            // Held again by what ran: the rest waits for that hold's end.
            _pending.insert(_pending.begin(), std::make_move_iterator(pending.begin() + static_cast<std::ptrdiff_t>(i)),
                            std::make_move_iterator(pending.end()));
            return;
        }
        // Checked anew for each entry, since an action may itself start a step; what was left over
        // from the step before is then skipped.
        if (pending[i].first == _step) pending[i].second();
    }
}

void TimelineLinear::nextLabel() {
    // Whatever this step leads to, the sequencer stays alive until it returns.
    auto keepAlive = self<TimelineLinear>();
    // The whole move is put off, and nextLabel is entered again from the top when the hold ends.
    if (_held) {
        whenFree(nextLabelAction());
        return;
    }
    kilListeners();
    if (interneAnim) {
        // Taken out of the member before it is destroyed, so that code reached from destroy no
        // longer finds it there.
        auto child = std::move(interneAnim);
        interneAnim = nullptr;
        child->destroy();
    }
    auto main = movie();
    if (!main) return;
    const std::string current = main->currentLabel();
    const auto& labels = main->currentLabels();
    // Without a current label the position becomes the number of labels, which the test further
    // down takes as the end of the story. Label names should be unique, because the first match
    // counts.
    const auto pos = static_cast<size_t>(current.empty() ? static_cast<std::int32_t>(labels.size())
                                                         : getPosFrameLabelByName(main, current));
    if (onLabelEnd) onLabelEnd(platform::Record{{"label", current}});

    if (GotoAndPlayUntilParams && GotoAndPlayUntilParams->labelLastCallback) {
        auto& p = *GotoAndPlayUntilParams;
        // Without a labelLast, the first stop label ends the walk. The value is written into the
        // kept options, so the copy made for the next step carries it along.
        if (!p.labelLast) p.labelLast = p.labelStop;
        if (p.labelLast && frameOf(main, *p.labelLast) == main->currentFrame()) {
            // A copy, since the callback may start a step or destroy the sequencer, either of
            // which can release the options that hold it.
            auto callback = p.labelLastCallback;
            callback();
            return;
        }
    }

    if (current.empty() || pos + 1 >= labels.size()) {
        if (auto logic = _levelFunction.lock()) logic->endMODULE();
        return;
    }
    stopNoiseClips(main);
    const platform::FrameLabel next = labels[pos + 1];
    auto timeline = boundTimeline(main);
    // A segment ends one frame before the label after it: with PLAY_a at frame 20 and the next
    // label at 35, it plays from 20 to 34. Its callback then calls nextLabel, so the label at 35
    // gets its own step.
    if (labelPrefix(next.name) == "PLAY") {
        PlayUntilOptions p;
        p.labelPlay = next.name;
        // A PLAY label that ends the story plays to the last frame.
        p.labelStop = pos + 2 < labels.size() ? labels[pos + 2].frame - 1 : main->totalFrames();
        p.callback = nextLabelAction();
        timeline->GotoAndPlayUntil(std::move(p));
    } else if (GotoAndPlayUntilParams && GotoAndPlayUntilParams->labelLastCallback) {
        // Copying all the options keeps labelLast and its callback for the next step; only the
        // stop label changes.
        PlayUntilOptions p = *GotoAndPlayUntilParams;
        p.labelStop = next.name;
        timeline->GotoAndPlayUntil(std::move(p));
    } else {
        // With neither start frame nor callback this is a plain jump, and the label's handling
        // follows at the stop frame.
        PlayUntilOptions p;
        p.labelStop = next.name;
        timeline->GotoAndPlayUntil(std::move(p));
    }
}

void TimelineLinear::destroy() {
    // The clip's attachment may hold the last reference, and the base class clears it, so this one
    // keeps the object alive until the function returns.
    auto keepAlive = self<TimelineLinear>();
    _labelsCallback.reset();
    _levelFunction.reset();
    _listeMovieBeforeGTAPU.clear();
    GotoAndPlayUntilParams.reset();
    onLabelEnd = nullptr;
    _pending.clear();
    // The base clears the main clip's `timeline` attachment while it is this
    // sequencer, unbinds it and drops the clip, the registry and the engine.
    Timeline::destroy();
}

} // namespace engine
