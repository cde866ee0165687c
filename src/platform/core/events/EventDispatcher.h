#pragma once
#include "platform/core/events/Event.h"
#include "platform/core/values/Object.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using EventCallback = std::function<void(Event&)>;
// A listener's identity is the handler object: adding the same handler twice
// for one type and phase keeps one registration, and removal takes the same one.
using EventHandler = std::shared_ptr<const EventCallback>;

inline EventHandler makeHandler(EventCallback cb) { return std::make_shared<const EventCallback>(std::move(cb)); }

// Delivers events to listeners. Dispatchers that take part in a tree (display
// objects) name their parent, and events walk capture, target and bubble
// phases along that path.
class EventDispatcher : public Object {
public:
    ~EventDispatcher() override;

    void addEventListener(const std::string& type, const EventHandler& handler, bool useCapture = false,
                          int priority = 0);
    void removeEventListener(const std::string& type, const EventHandler& handler, bool useCapture = false);
    // Shorthand: wraps the callback, adds it and returns the handler for removal.
    EventHandler on(const std::string& type, EventCallback cb, bool useCapture = false);
    void removeAllEventListeners();

    bool hasEventListener(const std::string& type) const;
    // Whether dispatching `event` here would reach any listener (here or on its path).
    bool wouldHear(const Event& event) const;
    // True when this object or one of its ancestors listens to the type.
    bool willTrigger(const std::string& type) const;

    // Delivers the event; returns false when a listener prevented its default.
    // The target (and every object on the path) stays alive for the delivery.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(const EventPtr& event) { return dispatchEvent(*event); }

    // The dispatcher above this one in the event path (display parent).
    virtual std::shared_ptr<EventDispatcher> eventParent() const { return nullptr; }

    std::string toString() const override { return "[object EventDispatcher]"; }

    // Ask early for what a lookup of listeners reads, in two steps taken some
    // time apart (the frame loop goes over thousands of dispatchers spread
    // over the heap): the list of types, then the lists themselves.
    void prefetchTypes() const { __builtin_prefetch(_listeners.data()); }
    void prefetchLists() const {
        for (const auto& t : _listeners) __builtin_prefetch(t.list.data());
    }

    struct Listener {
        EventHandler handler;
        bool capture;
        int priority;
        bool alive = true;
    };
    using ListenerPtr = std::shared_ptr<Listener>;
    // The live listeners of one type and phase, as a snapshot for a delivery.
    std::vector<ListenerPtr> snapshotListeners(const std::string& type, bool capture) const;

protected:
    // The dispatcher above, looked at without taking a reference (null at the
    // top), or nothing when this kind of dispatcher cannot tell that way.
    // Lets a dispatch skip holding a path on which no one listens.
    virtual std::optional<const EventDispatcher*> peekEventParent() const { return std::nullopt; }

private:
    friend class Runtime;
    // Whether a listener above this dispatcher could hear the event.
    bool pathMayHear(const Event& event) const;
    // Appends the live listeners of one type and phase; false when there are none.
    bool appendListeners(std::string_view type, bool capture, std::vector<ListenerPtr>& out) const;
    // The same as plain pointers, for a delivery bracketed by holdListeners()
    // and releaseListeners(): listeners removed in between are kept until then.
    bool appendListeners(std::string_view type, bool capture, std::vector<Listener*>& out) const;
    void holdListeners() { ++_holds; }
    void releaseListeners();
    void deliver(Event& event, Listener* const* first, Listener* const* last);
    void retire(ListenerPtr l);
    void deliver(Event& event, const ListenerPtr* first, const ListenerPtr* last);
    void deliver(Event& event, const std::vector<ListenerPtr>& listeners) {
        deliver(event, listeners.data(), listeners.data() + listeners.size());
    }
    void deliverAt(Event& event, bool capture);
    // Names shorter than sixteen bytes live inside the string; for longer
    // ones the first sixteen bytes are kept beside the list, so that a
    // lookup reads the text on the heap only for a name longer than that.
    struct TypeKey {
        std::uint64_t head = 0, tail = 0;
        // `s` is at least sixteen bytes long.
        static TypeKey of(std::string_view s) {
            TypeKey k;
            std::memcpy(&k.head, s.data(), 8);
            std::memcpy(&k.tail, s.data() + 8, 8);
            return k;
        }
        bool operator==(const TypeKey&) const = default;
    };
    struct TypeList {
        explicit TypeList(const std::string& t) : type(t) {
            if (t.size() >= 16) key = TypeKey::of(t);
        }
        bool is(std::string_view t) const {
            if (type.size() != t.size()) return false;
            if (t.size() < 16) return type == t;
            return key == TypeKey::of(t) && (t.size() == 16 || type == t);
        }
        std::string type;
        TypeKey key;
        std::vector<ListenerPtr> list;
    };
    // The list of one type, or null. An object listens to few types: a short
    // list searched by equality beats an ordered map here.
    const std::vector<ListenerPtr>* listFor(std::string_view type) const;

    std::vector<TypeList> _listeners;
    int _holds = 0;
    int _captureListeners = 0; // of any type: most objects have none
    std::vector<ListenerPtr> _retired;
};

using EventDispatcherPtr = std::shared_ptr<EventDispatcher>;

// Calls `fn` and, when it throws, traces the error and reports it instead of
// letting it escape: used at every boundary where the runtime calls user code.
void guardedCall(const char* where, const std::function<void()>& fn);

namespace detail {
void reportGuardedFailure(const char* where, const char* what);
}

// The same for any callable, without wrapping it in a std::function (the
// frame loop calls user code thousands of times a frame).
template <class Fn>
void guardedCall(const char* where, Fn&& fn) {
    try {
        std::forward<Fn>(fn)();
    } catch (const std::exception& e) {
        detail::reportGuardedFailure(where, e.what());
    } catch (...) {
        detail::reportGuardedFailure(where, "unknown error");
    }
}

} // namespace platform
