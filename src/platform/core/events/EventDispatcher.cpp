/*
 * Keeps listeners in one list per type, ordered by priority, and walks events from the topmost
 * ancestor to the target and back up. dispatchEvent() settles and holds the path first; at each
 * object deliverAt() takes a snapshot of the matching listeners and deliver() runs them through
 * guardedCall(), so a handler that throws does not stop the rest. Handlers may change the lists
 * meanwhile: removal clears a shared `alive` flag that deliver() tests before each call, and a
 * listener added later is not in the snapshot already taken.
 */
#include "platform/core/events/EventDispatcher.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace platform {

// The running runtime's diagnostics: the display tree's dispatch knows no other.
void detail::reportGuardedFailure(const char* where, const char* what) {
    if (Runtime* rt = Runtime::current(); rt && rt->isLoopThread())
        rt->diagnostics().report(where, what);
    else
        trace(std::string("ERROR ") + where + ":", what);
}

void guardedCall(const char* where, const std::function<void()>& fn) {
    // The explicit template argument selects the template in the header. A plain call would prefer
    // this overload and recurse without end.
    guardedCall<const std::function<void()>&>(where, fn);
}

EventDispatcher::~EventDispatcher() {
    // A snapshot shares the Listener objects and may outlive this dispatcher; the cleared flag
    // keeps deliver() from calling them afterwards.
    for (auto& t : _listeners)
        for (auto& l : t.list) l->alive = false;
}

void EventDispatcher::addEventListener(const std::string& type, const EventHandler& handler, bool useCapture,
                                       int priority) {
    if (!handler) throw std::invalid_argument("addEventListener: no handler for \"" + type + "\"");
    auto found = std::find_if(_listeners.begin(), _listeners.end(), [&](const TypeList& t) { return t.is(type); });
    auto& list = found != _listeners.end() ? found->list : _listeners.emplace_back(type).list;
    // A repeated registration returns before anything changes, so a different priority given the
    // second time is ignored. To change it, remove the handler and add it again.
    for (const auto& l : list)
        if (l->handler == handler && l->capture == useCapture) return;
    auto entry = std::make_shared<Listener>(Listener{handler, useCapture, priority});
    // Higher priority first; equal priorities keep the order of addition.
    auto pos = std::find_if(list.begin(), list.end(), [&](const ListenerPtr& l) { return l->priority < priority; });
    // With priorities 5, 0, 0 in the list, a new 3 goes before the first 0 and a new 0 goes to the
    // end.
    list.insert(pos, entry);
    // Must stay in step with the lists: pathMayHear() passes over an object for a non-bubbling
    // event when this count is zero.
    if (useCapture) ++_captureListeners;
    if (type == Event::FRAME_CONSTRUCTED)
        if (auto* rt = Runtime::current()) rt->noteFrameConstructedListeners();
    if (type == Event::ENTER_FRAME) {
        // Enter-frame goes to every listening dispatcher, on display or not.
        auto self = weak_from_this().lock();
        // weak_from_this() is empty until a shared_ptr owns the object, so a constructor cannot
        // add an enterFrame listener to its own object.
        if (!self) throw std::logic_error("enterFrame listener added to an object not yet owned by a shared_ptr");
        if (auto* rt = Runtime::current()) rt->noteEnterFrameListener(std::static_pointer_cast<EventDispatcher>(self));
    }
}

void EventDispatcher::removeEventListener(const std::string& type, const EventHandler& handler, bool useCapture) {
    auto it = std::find_if(_listeners.begin(), _listeners.end(), [&](const TypeList& t) { return t.is(type); });
    if (it == _listeners.end()) return;
    auto& list = it->list;
    for (auto li = list.begin(); li != list.end(); ++li) {
        if ((*li)->handler == handler && (*li)->capture == useCapture) {
            if (useCapture) --_captureListeners;
            if (type == Event::FRAME_CONSTRUCTED)
                if (auto* rt = Runtime::current()) rt->noteFrameConstructedListeners();
            // Retired before the erase, so that during a hold the Listener moves to _retired and
            // plain pointers to it stay valid.
            retire(std::move(*li));
            list.erase(li);
            break;
        }
    }
    // Dropping the empty list keeps the search in listFor() short. `list` refers into the erased
    // element and must not be used after this.
    if (list.empty()) _listeners.erase(it);
}

EventHandler EventDispatcher::on(const std::string& type, EventCallback cb, bool useCapture) {
    auto h = makeHandler(std::move(cb));
    addEventListener(type, h, useCapture);
    return h;
}

void EventDispatcher::removeAllEventListeners() {
    if (hasEventListener(Event::FRAME_CONSTRUCTED))
        if (auto* rt = Runtime::current()) rt->noteFrameConstructedListeners();
    // The members are emptied before any listener is released: freeing a handler can run
    // destructors of what it captured, and code called from there then finds a consistent, empty
    // dispatcher.
    auto all = std::move(_listeners);
    _listeners.clear();
    _captureListeners = 0;
    for (auto& t : all)
        for (auto& l : t.list) retire(std::move(l));
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    const auto* list = listFor(type);
    return list && !list->empty();
}

// Looks at the type alone, so an ancestor's listener counts even if the event would not bubble to
// it. wouldHear() takes the event's own flag into account.
bool EventDispatcher::willTrigger(const std::string& type) const {
    if (hasEventListener(type)) return true;
    for (auto p = eventParent(); p; p = p->eventParent())
        if (p->hasEventListener(type)) return true;
    return false;
}

const std::vector<EventDispatcher::ListenerPtr>* EventDispatcher::listFor(std::string_view type) const {
    for (const auto& t : _listeners)
        if (t.is(type)) return &t.list;
    return nullptr;
}

std::vector<EventDispatcher::ListenerPtr> EventDispatcher::snapshotListeners(const std::string& type,
                                                                             bool capture) const {
    std::vector<ListenerPtr> out;
    appendListeners(type, capture, out);
    return out;
}

bool EventDispatcher::appendListeners(std::string_view type, bool capture, std::vector<ListenerPtr>& out) const {
    const auto* list = listFor(type);
    if (!list) return false;
    bool any = false;
    for (const auto& l : *list) {
        if (l->capture != capture) continue;
        out.push_back(l);
        any = true;
    }
    return any;
}

bool EventDispatcher::appendListeners(std::string_view type, bool capture, std::vector<Listener*>& out) const {
    const auto* list = listFor(type);
    if (!list) return false;
    bool any = false;
    for (const auto& l : *list) {
        if (l->capture != capture) continue;
        out.push_back(l.get());
        any = true;
    }
    return any;
}

void EventDispatcher::retire(ListenerPtr l) {
    l->alive = false;
    if (_holds > 0) _retired.push_back(std::move(l));
}

void EventDispatcher::releaseListeners() {
    // Holds can nest: with two open, the first release keeps the retired listeners and the second
    // frees them.
    if (--_holds == 0) _retired.clear();
}

void EventDispatcher::deliver(Event& event, Listener* const* first, Listener* const* last) {
    for (; first != last; ++first) {
        const Listener& l = **first;
        // Tested before each listener, so the handler that calls stopImmediatePropagation() is the
        // last to run.
        if (event._stoppedImmediate) break;
        if (!l.alive) continue;
        const EventCallback& callback = *l.handler; // kept by the hold
        guardedCall(event.type().c_str(), [&] { callback(event); });
    }
}

void EventDispatcher::deliver(Event& event, const ListenerPtr* first, const ListenerPtr* last) {
    for (; first != last; ++first) {
        const ListenerPtr& l = *first;
        if (event._stoppedImmediate) break;
        // A listener removed during this delivery is not called.
        if (!l->alive) continue;
        // The snapshot holds the listener, and so its handler, while it runs.
        const EventCallback& callback = *l->handler;
        guardedCall(event.type().c_str(), [&] { callback(event); });
    }
}

void EventDispatcher::deliverAt(Event& event, bool capture) {
    if (!listFor(event.type())) return;
    auto listeners = snapshotListeners(event.type(), capture);
    // The list may hold listeners of the other phase only. Returning here leaves _currentTarget
    // untouched for an object where nothing will run.
    if (listeners.empty()) return;
    event._currentTarget = weak_from_this(); // held by the dispatch
    event._currentIsTarget = false;
    deliver(event, listeners);
}

namespace {
// The ancestors on an event's path, nearest first, held for the delivery.
// Paths are short: they stay on the stack.
class HeldPath {
public:
    void push(std::shared_ptr<EventDispatcher> d) {
        if (_n < kInline)
            _inline[_n++] = std::move(d);
        else
            _more.push_back(std::move(d));
    }
    size_t size() const { return _n + _more.size(); }
    // Index 0 is the target's parent. With ten ancestors, indexes 0 to 7 are in _inline, and 8 and
    // 9 are _more[0] and _more[1].
    EventDispatcher& operator[](size_t i) const { return i < kInline ? *_inline[i] : *_more[i - kInline]; }

private:
    static constexpr size_t kInline = 8;
    std::array<std::shared_ptr<EventDispatcher>, kInline> _inline;
    size_t _n = 0;
    std::vector<std::shared_ptr<EventDispatcher>> _more;
};
} // namespace

bool EventDispatcher::pathMayHear(const Event& event) const {
    // An empty optional means this object cannot tell; an optional holding null means it is at the
    // top, and the loop below then ends at once with false.
    auto up = peekEventParent();
    if (!up) return true; // cannot tell: hold the path
    // Only looking: no outside code runs during this walk.
    for (const EventDispatcher* p = *up; p;) {
        // Ancestors hear a non-bubbling event only while capturing. The count covers all types, so
        // a non-zero one still needs the search of this type's list.
        const bool mayHear = event.bubbles() || p->_captureListeners > 0;
        if (const auto* list = mayHear ? p->listFor(event.type()) : nullptr)
            for (const auto& l : *list)
                if (l->capture || event.bubbles()) return true;
        auto next = p->peekEventParent();
        // A false answer makes dispatchEvent() leave the ancestors out altogether, so doubt has to
        // give true.
        if (!next) return true;
        p = *next;
    }
    return false;
}

bool EventDispatcher::wouldHear(const Event& event) const {
    if (const auto* list = listFor(event.type()); list && !list->empty()) return true;
    return pathMayHear(event);
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // Hold the target and the whole path: a handler may remove or drop any of them.
    std::shared_ptr<EventDispatcher> self;
    if (auto w = weak_from_this().lock()) self = std::static_pointer_cast<EventDispatcher>(w);
    HeldPath path; // ancestors, nearest first
    if (pathMayHear(event))
        for (auto p = eventParent(); p; p = p->eventParent()) path.push(p);

    event._target = self;
    event._currentIsTarget = false;
    // Flags left from an earlier dispatch would end this one before its first listener.
    event._stopped = event._stoppedImmediate = false;

    if (!self) {
        // Not owned by a shared_ptr (only possible during construction): target phase only.
        event._phase = EventPhase::AtTarget;
        // The temporary snapshot lives until deliver() returns, which keeps its listeners alive
        // during the calls.
        deliver(event, snapshotListeners(event.type(), false));
        event._phase = EventPhase::None;
        return !event.isDefaultPrevented();
    }

    event._phase = EventPhase::Capturing;
    // A path of three is visited as 2, 1, 0, topmost ancestor first. With an empty path the test
    // fails before an element is read.
    for (size_t i = path.size(); i-- > 0 && !event._stopped;) path[i].deliverAt(event, true);

    if (!event._stopped) {
        event._phase = EventPhase::AtTarget;
        // Only non-capture listeners run at the target; its capture listeners serve events aimed
        // at objects below it.
        deliverAt(event, false);
    }

    if (event.bubbles()) {
        event._phase = EventPhase::Bubbling;
        for (size_t i = 0; i < path.size() && !event._stopped; ++i) path[i].deliverAt(event, false);
    }

    event._phase = EventPhase::None;
    event._currentTarget.reset();
    return !event.isDefaultPrevented();
}

} // namespace platform
