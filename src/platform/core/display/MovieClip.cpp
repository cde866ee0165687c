#include "platform/core/display/MovieClip.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/core/display/Stage.h"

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

void MovieClip::stop() {
    _playing = false;
    endStreams(0);
}

void MovieClip::stopSounds() {
    endStreams(0);
    auto events = std::move(_eventSounds);
    _eventSounds.clear();
    for (const auto& w : events)
        if (auto playing = w.lock()) playing->stop();
}

void MovieClip::gotoAndStop(const FrameRef& frame) { goTo(resolveFrame(frame), false); }

void MovieClip::gotoAndPlay(const FrameRef& frame) { goTo(resolveFrame(frame), true); }

void MovieClip::goTo(int frame, bool play) {
    if (play)
        _playing = true;
    else
        stop();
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
    endStreams(frame);
    constructFrame();
}

namespace {
// The sounds written on one frame.
std::pair<std::vector<FrameSound>::const_iterator, std::vector<FrameSound>::const_iterator>
soundsOn(const TimelineDef& def, int frame) {
    struct ByFrame {
        bool operator()(const FrameSound& s, int f) const { return s.frame < f; }
        bool operator()(int f, const FrameSound& s) const { return f < s.frame; }
    };
    return std::equal_range(def.sounds.begin(), def.sounds.end(), frame, ByFrame{});
}
} // namespace

bool MovieClip::hasActionsOnCurrentFrame() const {
    if (!_def) return false;
    for (const auto& a : _def->actions)
        if (a.first == _currentFrame) return true;
    auto [first, last] = soundsOn(*_def, _currentFrame);
    return first != last;
}

void MovieClip::startFrameSounds() {
    if (_def->sounds.empty()) return;
    // Sounds play in a runtime only (a clip built outside one stays silent).
    Runtime* rt = Runtime::current();
    if (!rt) return;
    std::shared_ptr<MovieClip> me;
    auto [first, last] = soundsOn(*_def, _currentFrame);
    for (auto it = first; it != last; ++it) {
        if (it->sync != FrameSound::Sync::Event || !it->start) continue;
        if (!me) me = self<MovieClip>();
        std::erase_if(_eventSounds, [](const auto& w) { return w.expired(); });
        if (auto playing = it->start(*rt, me, 0)) _eventSounds.push_back(playing);
    }
    if (!_playing) return;
    // Streams over this frame: from the start on their first frame (over
    // again on a loop), else from this frame's time when not playing yet.
    const auto onStage = stage();
    const double frameMs = onStage && onStage->frameRate() > 0 ? 1000.0 / onStage->frameRate() : 0;
    for (std::size_t index = 0; index < _def->sounds.size(); ++index) {
        const FrameSound& sound = _def->sounds[index];
        if (sound.frame > _currentFrame) break; // ascending frames
        if (sound.sync != FrameSound::Sync::Stream || !sound.start || _currentFrame > sound.lastFrame) continue;
        auto playing = std::find_if(_streams.begin(), _streams.end(), [index](const auto& s) { return s.first == index; });
        if (playing != _streams.end()) {
            if (_currentFrame != sound.frame && !playing->second->cutShort()) continue;
            playing->second->stop();
            _streams.erase(playing);
        }
        if (!me) me = self<MovieClip>();
        if (auto started = sound.start(*rt, me, (_currentFrame - sound.frame) * frameMs))
            _streams.emplace_back(index, std::move(started));
    }
}

void MovieClip::endStreams(int frame) {
    if (_streams.empty()) return;
    auto streams = std::move(_streams); // a stop may reach this clip again
    _streams.clear();
    for (auto& [index, playing] : streams) {
        const FrameSound& s = _def->sounds[index];
        if (frame >= s.frame && frame <= s.lastFrame)
            _streams.emplace_back(index, std::move(playing));
        else
            playing->stop();
    }
}

void MovieClip::runFrameActions() {
    if (!_actionsPending) return;
    _actionsPending = false;
    if (!_def) return;
    const int frame = _currentFrame;
    const auto entries = _frameEntries;
    startFrameSounds();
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
    // The key in effect (the last at or before the frame), and the next one for a tween.
    auto after = std::upper_bound(p.keys.begin(), p.keys.end(), frame,
                                  [](int f, const PlacementKey& key) { return f < key.frame; });
    if (after == p.keys.begin()) return;
    const int k = static_cast<int>(after - p.keys.begin()) - 1;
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

int MovieClip::indexFrom(const DisplayObject* child, int from) const {
    const auto& kids = children();
    const int n = numChildren();
    from = std::clamp(from, 0, n);
    for (int i = from; i < n; ++i)
        if (kids[i].get() == child) return i;
    for (int i = 0; i < from; ++i)
        if (kids[i].get() == child) return i;
    return -1;
}

void MovieClip::constructFrame() {
    if (!_def) return;
    const int frame = _currentFrame;
    // Handlers of the children added or removed here (and the factories) may
    // send this clip to another frame: that go-to built its frame, and this
    // construction stops.
    const auto entries = _frameEntries;
    std::vector<std::size_t> entering, masked;
    std::vector<DisplayObjectPtr> leaving;
    for (size_t i = 0; i < _def->placements.size(); ++i) {
        const Placement& p = _def->placements[i];
        PlacedChild& pc = _placed[i];
        bool inRange = frame >= p.firstFrame && frame <= p.lastFrame;
        if (inRange && p.maskedBy >= 0) masked.push_back(i);
        if (!inRange) {
            if (pc.child) {
                if (pc.child->isChildOf(this)) leaving.push_back(pc.child);
                pc = {};
            }
        } else if (!pc.child) {
            if (p.create) entering.push_back(i);
        } else if (pc.child->isChildOf(this)) {
            applyKey(pc, p, frame);
        }
    }
    if (!removeLeaving(leaving, entries)) return;
    if (!entering.empty() && !addEntering(entering, frame, entries)) return;
    if (!masked.empty()) applyMasks(masked);
}

void MovieClip::applyMasks(const std::vector<std::size_t>& masked) {
    for (std::size_t i : masked) {
        PlacedChild& pc = _placed[i];
        if (!pc.child || !pc.child->isChildOf(this)) continue;
        const PlacedChild& m = _placed[static_cast<std::size_t>(_def->placements[i].maskedBy)];
        DisplayObjectPtr mask = m.child && m.child->isChildOf(this) ? m.child : nullptr;
        // Set when it changes, so a mask that code gave stays until then.
        if (mask == pc.appliedMask.lock()) continue;
        pc.child->setMask(mask);
        pc.appliedMask = mask;
    }
}

bool MovieClip::removeLeaving(std::vector<DisplayObjectPtr>& leaving, unsigned entries) {
    if (leaving.empty()) return true;
    // Highest index first, so the indices found in one pass stay right
    // (unless a removal handler changes the list: then each is looked up).
    std::vector<const DisplayObject*> sorted;
    sorted.reserve(leaving.size());
    for (const auto& c : leaving) sorted.push_back(c.get());
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::pair<int, DisplayObject*>> order;
    order.reserve(leaving.size());
    const auto& kids = children();
    for (int i = numChildren() - 1; i >= 0; --i)
        if (std::binary_search(sorted.begin(), sorted.end(), kids[i].get())) order.emplace_back(i, kids[i].get());
    for (auto [index, child] : order) {
        if (!child->isChildOf(this)) continue;
        if (index >= numChildren() || children()[index].get() != child) index = indexFrom(child, 0);
        if (index >= 0) removeChildAt(index);
        if (_frameEntries != entries) return false;
    }
    return true;
}

bool MovieClip::addEntering(std::vector<std::size_t>& entering, int frame, unsigned entries) {
    // Made in file order, then stacked by rising depth: each goes just above
    // the timeline child of the next lower depth, so that code-added
    // children stay above. Looking for that child from where the last one
    // went keeps the whole frame linear while the list is in depth order.
    // Held: a handler of an earlier addition may drop any of them.
    std::vector<std::pair<int, DisplayObjectPtr>> present; // depth, child
    for (size_t j = 0; j < _placed.size(); ++j)
        if (_placed[j].child && _placed[j].child->isChildOf(this))
            present.emplace_back(_def->placements[j].depth, _placed[j].child);
    std::sort(present.begin(), present.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    // A child becomes the placement's only as it is added: should a handler
    // send the clip to another frame first, that frame makes its own.
    std::vector<std::pair<std::size_t, PlacedChild>> made;
    made.reserve(entering.size());
    for (std::size_t i : entering) {
        const Placement& p = _def->placements[i];
        auto child = p.create();
        if (_frameEntries != entries) return false;
        if (!child) continue;
        child->setName(p.instanceName);
        if (!p.filters.empty()) child->setFilters(p.filters);
        PlacedChild pc{child, -1, {}};
        applyKey(pc, p, frame);
        made.emplace_back(i, std::move(pc));
    }
    std::stable_sort(made.begin(), made.end(), [&](const auto& a, const auto& b) {
        return _def->placements[a.first].depth < _def->placements[b.first].depth;
    });

    size_t nextPresent = 0;
    DisplayObjectPtr lastPut;
    int lastPutDepth = 0;
    int cursor = 0; // just above the child put last
    for (auto& [i, placed] : made) {
        const int depth = _def->placements[i].depth;
        auto child = placed.child;
        _placed[i] = std::move(placed);
        while (nextPresent < present.size() && present[nextPresent].first < depth) ++nextPresent;
        const DisplayObject* below = nullptr;
        if (nextPresent > 0) below = present[nextPresent - 1].second.get();
        if (lastPut && (!below || lastPutDepth > present[nextPresent - 1].first)) below = lastPut.get();
        int index = 0;
        if (below && below->isChildOf(this)) {
            int at = below == lastPut.get() ? cursor - 1 : -1;
            if (at < 0 || at >= numChildren() || children()[at].get() != below) at = indexFrom(below, cursor);
            index = at + 1;
        }
        addChildAt(child, std::min(index, numChildren()));
        if (_frameEntries != entries) return false;
        if (child->isChildOf(this)) {
            lastPut = child;
            lastPutDepth = depth;
            cursor = index < numChildren() && children()[index] == child ? index + 1 : indexFrom(child.get(), index) + 1;
        }
    }
    return true;
}

} // namespace platform
