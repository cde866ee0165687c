// The tick's cached display lists against plain walks of the tree, on random
// trees changed at random between ticks and inside every kind of handler the
// tick runs (enter-frame, the placements a clip makes as it advances or goes
// to a frame, added and removed, frame-constructed, frame actions).
//
// Each scenario (a seed) runs twice: once as it comes, so that the tick keeps
// its lists, and once with the lists dropped whenever scenario code runs, so
// that every phase walks the child lists as they stand (the advance reads a
// container's children when it reaches it; frame-constructed and the frame
// actions take the tree as the phase begins). Both runs log every visit a
// phase makes and the tree after each tick, and must log the same.
#include "CoreTestSupport.h"

#include <algorithm>
#include <map>
#include <random>
#include <utility>

using namespace coretest;

namespace {

constexpr int kMaxContainers = 80;
constexpr size_t kMaxLoose = 6;

class Scenario {
public:
    Scenario(Runtime& rt, unsigned seed, bool walkEveryPhase)
        : _rt(rt), _rng(seed), _walkEveryPhase(walkEveryPhase), _dropper(std::make_shared<Sprite>()) {
        // Scenarios that change little keep the lists over many ticks and
        // phases; those that change much rebuild them all the time.
        const int rates[] = {1, 2, 5, 12, 25};
        _rate = rates[pick(5)];
    }

    struct Result {
        std::vector<std::string> lines;
        std::map<char, int> changesInside; // by the kind of handler they ran in
    };

    Result run(int ticks) {
        const StagePtr& stage = _rt.stage();
        for (int i = 0; i < 30; ++i) putInto(chance(70) ? anyContainer() : stage, makeAny());
        stage->on(Event::ENTER_FRAME, [this](Event&) { handler('E', "E"); });
        for (int t = 0; t < ticks; ++t) {
            while (chance(_rate * 2)) change();
            _rt.runFrames(1);
            logTree(t);
        }
        return {_log.lines, _changesInside};
    }

private:
    struct Made {
        std::weak_ptr<DisplayObject> ref;
        EventHandler onFrame; // its frame-constructed listener, if any
    };

    int pick(int n) { return static_cast<int>(_rng() % static_cast<unsigned>(n)); }
    bool chance(int percent) { return pick(100) < percent; }

    // Every piece of scenario code that the tick runs starts here.
    void reached() {
        if (_walkEveryPhase) _rt.noteChildListChanging(*_dropper); // a container: both lists go
    }
    // `kind`: 'E' enter-frame, 'A' a placement made, 'H' added or removed heard, 'F' frame-constructed.
    void handler(char kind, const std::string& what) {
        reached();
        _log.add(what);
        if (!chance(_rate)) return;
        const char outer = std::exchange(_inside, kind);
        change();
        _inside = outer;
    }

    static std::string describe(DisplayObject& o) {
        std::string s = o.asStage() ? "stage" : o.name();
        if (MovieClip* c = o.asMovieClip()) s += ":" + std::to_string(c->currentFrame()) + (c->isPlaying() ? "p" : "s");
        return s;
    }

    size_t reserve() {
        _made.emplace_back();
        return _made.size() - 1;
    }
    DisplayObjectPtr adopt(size_t id, DisplayObjectPtr o) {
        _made[id].ref = o;
        if (chance(40)) listenFrameConstructed(id);
        if (chance(10)) {
            const char* type = chance(50) ? Event::ADDED : Event::REMOVED;
            o->on(type, [this, name = o->name(), type](Event& e) {
                auto target = std::static_pointer_cast<DisplayObject>(e.target());
                handler('H', name + " heard " + type + " of " + target->name());
            });
        }
        return o;
    }

    // A shape, a sprite or a clip with a random timeline; shapes only once
    // there are enough containers.
    DisplayObjectPtr makeAny() {
        const int kind = _containers < kMaxContainers ? pick(3) : 0;
        const size_t id = reserve();
        const std::string name = "o" + std::to_string(id);
        DisplayObjectPtr o;
        if (kind == 0) {
            o = std::make_shared<Shape>();
        } else if (kind == 1) {
            ++_containers;
            o = std::make_shared<Sprite>();
        } else {
            ++_containers;
            o = MovieClip::create(timeline(name)); // builds frame 1, which runs scenario code
        }
        o->setName(name);
        return adopt(id, o);
    }

    // Each frame places a child of its own, so that every frame a clip enters
    // is logged by the placement's factory; some clips place a longer-lived
    // child and carry actions.
    TimelineDefPtr timeline(const std::string& name) {
        auto def = std::make_shared<TimelineDef>();
        const int frames = 2 + pick(5);
        def->totalFrames = frames;
        for (int k = 1; k <= frames; ++k) {
            auto probe = [this, name, k]() -> DisplayObjectPtr {
                handler('A', "A " + name + " " + std::to_string(k));
                if (chance(15)) return makeAny();
                auto s = std::make_shared<Shape>();
                if (chance(20)) {
                    const size_t id = reserve();
                    s->setName("o" + std::to_string(id));
                    adopt(id, s);
                }
                return s;
            };
            def->placements.push_back({"p" + std::to_string(k), pick(3), k, k, {{k, {}}}, probe});
        }
        if (chance(50)) {
            const int first = 1 + pick(frames);
            const int last = first + pick(frames - first + 1);
            def->placements.push_back({"kid", pick(3), first, last, {{first, {}}}, [this] { return makeAny(); }});
        }
        using Kind = FrameAction::Kind;
        for (Kind kind : {Kind::Stop, Kind::GotoAndPlay, Kind::GotoAndStop, Kind::Play})
            if (chance(25)) def->actions.push_back({1 + pick(frames), FrameAction{kind, "", 1 + pick(frames)}});
        return def;
    }

    void listenFrameConstructed(size_t id) {
        auto o = _made[id].ref.lock();
        if (!o || _made[id].onFrame) return;
        std::weak_ptr<DisplayObject> weak = o;
        _made[id].onFrame = o->on(Event::FRAME_CONSTRUCTED, [this, weak](Event&) {
            if (auto self = weak.lock()) handler('F', "F " + describe(*self));
        });
    }

    // A random object made so far and still alive (a few tries), or null.
    std::pair<DisplayObjectPtr, size_t> anyObject() {
        for (int tries = 0; tries < 4 && !_made.empty(); ++tries) {
            const size_t id = static_cast<size_t>(pick(static_cast<int>(_made.size())));
            if (auto o = _made[id].ref.lock()) return {o, id};
        }
        return {nullptr, 0};
    }
    ContainerPtr anyContainer() {
        if (chance(20)) return _rt.stage();
        auto [o, id] = anyObject();
        return o && o->asContainer() ? std::static_pointer_cast<DisplayObjectContainer>(o) : _rt.stage();
    }
    MovieClipPtr anyClip() {
        auto [o, id] = anyObject();
        return o && o->asMovieClip() ? std::static_pointer_cast<MovieClip>(o) : nullptr;
    }
    void putInto(const ContainerPtr& c, const DisplayObjectPtr& o) {
        // An object cannot go into itself or below itself.
        if (o.get() == c.get()) return;
        if (o->asContainer() && std::static_pointer_cast<DisplayObjectContainer>(o)->contains(c)) return;
        _log.add("put " + o->name() + " into " + describe(*c));
        c->addChildAt(o, pick(c->numChildren() + (o->isChildOf(c.get()) ? 0 : 1)));
    }
    void keepLoose(const DisplayObjectPtr& o) {
        _loose.push_back(o);
        if (_loose.size() > kMaxLoose) _loose.erase(_loose.begin());
    }

    // One random change to the tree, a playhead or the listeners.
    void change() {
        reached();
        if (_nesting >= 2) return; // changes made by the handlers of changes, but not without end
        if (_inside) ++_changesInside[_inside];
        ++_nesting;
        switch (pick(9)) {
        case 0: putInto(anyContainer(), makeAny()); break;
        case 1:
            if (auto [o, id] = anyObject(); o && o->parent()) {
                _log.add("remove " + o->name());
                o->parent()->removeChild(o);
                if (chance(40)) keepLoose(o);
            }
            break;
        case 2:
            if (auto [o, id] = anyObject(); o) putInto(anyContainer(), o);
            break;
        case 3:
            if (auto [o, id] = anyObject(); o && o->parent()) {
                auto p = o->parent();
                _log.add("reorder " + o->name());
                if (chance(50))
                    p->setChildIndex(o, pick(p->numChildren()));
                else
                    p->swapChildrenAt(p->getChildIndex(o), pick(p->numChildren()));
            }
            break;
        case 4:
            if (auto c = anyClip()) {
                const int frame = 1 + pick(c->totalFrames());
                const bool play = chance(50);
                _log.add("go " + c->name() + " " + std::to_string(frame));
                if (play)
                    c->gotoAndPlay(frame);
                else
                    c->gotoAndStop(frame);
            }
            break;
        case 5:
            if (auto [o, id] = anyObject(); o) {
                _log.add("listen " + o->name());
                listenFrameConstructed(id);
            }
            break;
        case 6:
            if (auto [o, id] = anyObject(); o && _made[id].onFrame) {
                _log.add("unlisten " + o->name());
                o->removeEventListener(Event::FRAME_CONSTRUCTED, _made[id].onFrame);
                _made[id].onFrame = nullptr;
            }
            break;
        case 7:
            if (auto c = anyClip()) {
                _log.add("toggle " + c->name());
                if (c->isPlaying())
                    c->stop();
                else
                    c->play();
            }
            break;
        case 8:
            if (!_loose.empty()) {
                auto o = _loose[static_cast<size_t>(pick(static_cast<int>(_loose.size())))];
                putInto(anyContainer(), o);
            }
            break;
        }
        --_nesting;
    }

    void logTree(int tick) {
        std::string line = "tick " + std::to_string(tick) + ":";
        walkTree(_rt.stage(), [&](const DisplayObjectPtr& o) { line += " " + describe(*o); });
        _log.add(line);
    }

    Runtime& _rt;
    std::mt19937 _rng; // its sequence is fixed by the standard: the same on every machine
    const bool _walkEveryPhase;
    const std::shared_ptr<Sprite> _dropper; // never on display: named to drop the lists
    Log _log;
    std::vector<Made> _made; // every object the scenario made, by number
    std::vector<DisplayObjectPtr> _loose; // a few taken off and kept
    int _containers = 0;
    int _nesting = 0;
    int _rate = 0; // the chance, in percent, that a handler makes a change
    char _inside = 0; // the kind of handler running, or 0
    std::map<char, int> _changesInside;
};

Scenario::Result runScenario(unsigned seed, bool walkEveryPhase, int ticks) {
    Runtime rt({FIXTURES_DIR, 800, 600, 24});
    Scenario scenario(rt, seed, walkEveryPhase);
    return scenario.run(ticks);
}

} // namespace

TEST(DisplayListRandom, EveryPhaseVisitsWhatAPlainWalkOfTheTreeVisits) {
#ifdef __SANITIZE_ADDRESS__
    constexpr unsigned kSeeds = 40; // each run is far slower there: enough to look for memory faults
#else
    constexpr unsigned kSeeds = 150;
#endif
    constexpr int kTicks = 30;
    std::map<char, int> changesInside;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        const auto result = runScenario(seed, false, kTicks);
        const auto& kept = result.lines;
        const auto walked = runScenario(seed, true, kTicks).lines;
        auto [k, w] = std::mismatch(kept.begin(), kept.end(), walked.begin(), walked.end());
        if (k != kept.end() || w != walked.end()) {
            const auto at = static_cast<size_t>(k - kept.begin());
            std::string context;
            for (size_t i = at >= 6 ? at - 6 : 0; i < at; ++i) context += "  " + kept[i] + "\n";
            ADD_FAILURE() << "seed " << seed << ", line " << at << ", after:\n"
                          << context << "with the lists kept:   " << (k != kept.end() ? *k : "(end)")
                          << "\nwalking every phase: " << (w != walked.end() ? *w : "(end)");
            break;
        }
        for (auto [kind, n] : result.changesInside) changesInside[kind] += n;
    }
    // The scenarios do change things from inside every kind of handler.
    for (char kind : {'E', 'A', 'H', 'F'}) EXPECT_GT(changesInside[kind], 5) << kind;
}
