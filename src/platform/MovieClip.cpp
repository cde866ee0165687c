#include "platform/MovieClip.h"

#include "platform/Runtime.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

std::optional<int> TimelineDef::frameOfLabel(const std::string& label) const {
    for (const auto& l : labels)
        if (l.name == label) return l.frame;
    return std::nullopt;
}

namespace {
const std::vector<FrameLabel>& noLabels() {
    static const std::vector<FrameLabel> none;
    return none;
}
} // namespace

MovieClip::MovieClip(TimelineDefPtr timeline) : _def(std::move(timeline)) {
    if (_def) _placed.resize(_def->placements.size());
}

std::shared_ptr<MovieClip> MovieClip::create(TimelineDefPtr timeline) {
    auto clip = std::make_shared<MovieClip>(std::move(timeline));
    clip->ensureConstructed();
    return clip;
}

void MovieClip::ensureConstructed() {
    if (_constructed) return;
    _constructed = true;
    constructFrame();
    _actionsPending = true;
    // Like a go-to: frame 1 is what the next frame-constructed notification reports.
    _movedByGoto = true;
}

const std::vector<FrameLabel>& MovieClip::currentLabels() const { return _def ? _def->labels : noLabels(); }

std::string MovieClip::currentFrameLabel() const {
    for (const auto& l : currentLabels())
        if (l.frame == _currentFrame) return l.name;
    return "";
}

std::string MovieClip::currentLabel() const {
    // Labels come in ascending frames; of two on one frame, the first counts.
    const FrameLabel* found = nullptr;
    for (const auto& l : currentLabels()) {
        if (l.frame > _currentFrame) break;
        if (!found || found->frame != l.frame) found = &l;
    }
    return found ? found->name : "";
}

std::optional<int> MovieClip::frameOfLabel(const std::string& label) const {
    return _def ? _def->frameOfLabel(label) : std::nullopt;
}

int MovieClip::resolveFrame(const FrameRef& frame) const {
    if (auto n = std::get_if<int>(&frame)) return std::clamp(*n, 1, totalFrames());
    const auto& label = std::get<std::string>(frame);
    if (auto f = frameOfLabel(label)) return *f;
    throw std::invalid_argument("frame label \"" + label + "\" not found in " + toString());
}

void MovieClip::gotoAndStop(const FrameRef& frame) { goTo(resolveFrame(frame), false); }

void MovieClip::gotoAndPlay(const FrameRef& frame) { goTo(resolveFrame(frame), true); }

void MovieClip::goTo(int frame, bool play) {
    _playing = play;
    // A go-to made in the advance phase after this clip took its step there
    // is shown by this tick's notification already: the clip moves on at the
    // next tick. Made at any other time, it holds the clip for one advance.
    const Runtime* rt = Runtime::current();
    _movedByGoto = !(rt && rt->advancePhase() != 0 && rt->advancePhase() == _advancedIn);
    enterFrame(frame);
}

void MovieClip::nextFrame() { gotoAndStop(std::min(_currentFrame + 1, totalFrames())); }
void MovieClip::prevFrame() { gotoAndStop(std::max(_currentFrame - 1, 1)); }

void MovieClip::advanceFrame() {
    if (!_constructed) {
        // Built in this tick: it shows frame 1 now and moves on from the next.
        ensureConstructed();
        _movedByGoto = false;
        return;
    }
    if (!_playing || totalFrames() <= 1) return;
    enterFrame(_currentFrame >= totalFrames() ? 1 : _currentFrame + 1);
}

void MovieClip::enterFrame(int frame) {
    ++_frameEntries;
    _constructed = true;
    _currentFrame = frame;
    _actionsPending = true;
    constructFrame();
}

bool MovieClip::hasActionsOnCurrentFrame() const {
    if (!_def) return false;
    for (const auto& a : _def->actions)
        if (a.first == _currentFrame) return true;
    return false;
}

void MovieClip::runFrameActions() {
    if (!_actionsPending) return;
    _actionsPending = false;
    if (!_def) return;
    const int frame = _currentFrame;
    const auto entries = _frameEntries;
    for (const auto& [f, action] : _def->actions) {
        if (f != frame) continue;
        FrameRef target = action.label.empty() ? FrameRef(action.frame) : FrameRef(action.label);
        switch (action.kind) {
        case FrameAction::Kind::Stop: stop(); break;
        case FrameAction::Kind::Play: play(); break;
        case FrameAction::Kind::GotoAndPlay: gotoAndPlay(target); break;
        case FrameAction::Kind::GotoAndStop: gotoAndStop(target); break;
        }
        // A go-to ends this frame's script, even one to this very frame
        // (and so does a go-to made by the code it ran).
        if (_frameEntries != entries) break;
    }
}

void MovieClip::applyKey(PlacedChild& pc, const Placement& p, int frame) {
    DisplayObject& child = *pc.child;
    // The key in effect, and the next one for a tween.
    int k = -1;
    for (size_t i = 0; i < p.keys.size(); ++i)
        if (p.keys[i].frame <= frame) k = static_cast<int>(i);
    if (k < 0) return;
    const PlacementKey& key = p.keys[k];
    bool tweening = key.tween && k + 1 < static_cast<int>(p.keys.size());
    // Untweened keys are applied once, so code may move a placed child.
    if (!tweening) {
        if (pc.appliedKey == k) return;
        pc.appliedKey = k;
    }
    auto pick = [&](const std::optional<double>& a, const std::optional<double>& b, double fallback) {
        if (!a) return fallback;
        if (!tweening || !b) return *a;
        const PlacementKey& next = p.keys[k + 1];
        double t = double(frame - key.frame) / double(next.frame - key.frame);
        return *a + (*b - *a) * t;
    };
    const PlacementProps* np = tweening ? &p.keys[k + 1].props : nullptr;
    const PlacementProps& pp = key.props;
    if (pp.x) child.setX(pick(pp.x, np ? np->x : std::nullopt, 0));
    if (pp.y) child.setY(pick(pp.y, np ? np->y : std::nullopt, 0));
    if (pp.scaleX) child.setScaleX(pick(pp.scaleX, np ? np->scaleX : std::nullopt, 0));
    if (pp.scaleY) child.setScaleY(pick(pp.scaleY, np ? np->scaleY : std::nullopt, 0));
    if (pp.rotation) child.setRotation(pick(pp.rotation, np ? np->rotation : std::nullopt, 0));
    if (pp.alpha) child.setAlpha(pick(pp.alpha, np ? np->alpha : std::nullopt, 0));
    if (pp.visible) child.setVisible(*pp.visible);
}

void MovieClip::constructFrame() {
    if (!_def) return;
    const int frame = _currentFrame;
    // Handlers of the children added or removed here (and the factories) may
    // send this clip to another frame: that go-to built its frame, and this
    // construction stops.
    const auto entries = _frameEntries;
    for (size_t i = 0; i < _def->placements.size(); ++i) {
        const Placement& p = _def->placements[i];
        PlacedChild& pc = _placed[i];
        bool inRange = frame >= p.firstFrame && frame <= p.lastFrame;
        if (!inRange) {
            if (pc.child) {
                auto child = std::move(pc.child);
                pc = {};
                if (child->isChildOf(this)) removeChild(child);
                if (_frameEntries != entries) return;
            }
            continue;
        }
        if (!pc.child) {
            if (!p.create) continue;
            auto child = p.create();
            if (_frameEntries != entries) return;
            if (!child) continue;
            child->setName(p.instanceName);
            pc.child = child;
            pc.appliedKey = -1;
            applyKey(pc, p, frame);
            // Stack by depth among the timeline's own children; code-added
            // children stay above.
            int index = 0;
            for (size_t j = 0; j < _placed.size(); ++j) {
                if (j == i || !_placed[j].child) continue;
                if (!_placed[j].child->isChildOf(this)) continue;
                if (_def->placements[j].depth < p.depth)
                    index = std::max(index, getChildIndex(_placed[j].child) + 1);
            }
            addChildAt(child, std::min(index, numChildren()));
            if (_frameEntries != entries) return;
        } else if (pc.child->isChildOf(this)) {
            applyKey(pc, p, frame);
        }
    }
}

} // namespace platform
