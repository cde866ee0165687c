/*
 * Carries calls by name between connections in two halves: send() checks names and arguments at
 * once, throwing to the sender, then posts a closure to the runtime's queue; deliver() looks the
 * name up only when that closure runs. So a call goes to whoever holds the name at delivery, not
 * at the send. The name table holds weak references: a registration does not keep its connection
 * alive, and an expired entry counts as free. Each connection also keeps a weak token of the bus,
 * which tells it whether there is still a bus to close its name on.
 */
#include "platform/core/runtime/LocalConnection.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

namespace platform {

namespace {

// The bytes a value takes on the wire, or throws past the bounds.
std::size_t measure(const Value& v, int depth) {
    // A top-level argument has depth 0, so a value inside eight nested lists still passes and one
    // inside nine is refused. This also ends the recursion on a list that contains itself.
    if (depth > LocalConnectionBus::MAX_ARGUMENT_DEPTH)
        throw std::invalid_argument("an argument nests deeper than " +
                                    std::to_string(LocalConnectionBus::MAX_ARGUMENT_DEPTH) + " levels");
    switch (v.kind()) {
    case Value::Kind::Absent:
    case Value::Kind::Null:
    case Value::Kind::Boolean: return 1;
    case Value::Kind::Number: return 8;
    case Value::Kind::Text: return v.asText().size() + 4;
    case Value::Kind::Sequence: {
        // Four bytes for the list itself, then its items: a list of "abc" and true takes 4 + 7 + 1
        // = 12.
        std::size_t n = 4;
        for (const auto& item : v.asList()) n += measure(item, depth + 1);
        return n;
    }
    case Value::Kind::Record: {
        std::size_t n = 4;
        const auto& record = v.asRecord();
        for (const auto& key : record.keys()) n += key.size() + 4 + measure(record.get(key), depth + 1);
        return n;
    }
    case Value::Kind::Callable:
    case Value::Kind::Object: break;
    }
    throw std::invalid_argument("only plain data crosses a local connection (no functions or objects)");
}

bool usableName(const std::string& name) {
    return !name.empty() && name.size() <= LocalConnectionBus::MAX_NAME_BYTES &&
           name.find('\0') == std::string::npos;
}

} // namespace

bool LocalConnectionBus::connect(const std::string& name, const std::shared_ptr<LocalConnection>& connection) {
    if (!usableName(name) || isConnected(name)) return false;
    _names[name] = connection;
    return true;
}

void LocalConnectionBus::close(const std::string& name, const LocalConnection& connection) {
    auto it = _names.find(name);
    if (it == _names.end()) return;
    auto held = it->second.lock();
    // Called from the connection's destructor, the weak reference has already expired and the
    // entry goes by its name; a live entry goes only if it belongs to the caller.
    if (!held || held.get() == &connection) _names.erase(it);
}

bool LocalConnectionBus::isConnected(const std::string& name) const {
    auto it = _names.find(name);
    return it != _names.end() && !it->second.expired();
}

void LocalConnectionBus::send(const std::string& name, const std::string& method, List arguments) {
    if (!usableName(name)) throw std::invalid_argument("a local connection send names no usable connection");
    if (method.empty() || method.size() > MAX_NAME_BYTES)
        throw std::invalid_argument("a local connection send names no usable method");
    if (arguments.size() > MAX_ARGUMENTS)
        throw std::invalid_argument("a local connection send takes at most " + std::to_string(MAX_ARGUMENTS) +
                                    " arguments");
    std::size_t bytes = 0;
    for (const auto& argument : arguments) bytes += measure(argument, 0);
    // The bound is on the sum and may be reached: a single text of 40956 bytes takes 40960 and
    // passes, one byte more is refused before anything is queued.
    if (bytes > MAX_ARGUMENT_BYTES)
        throw std::invalid_argument("the arguments of \"" + method + "\" take " + std::to_string(bytes) +
                                    " bytes, over the bound of " + std::to_string(MAX_ARGUMENT_BYTES));
    // The runtime outlives its queue, so the bus does too.
    _runtime.post([this, name, method, args = std::move(arguments)] { deliver(name, method, args); });
}

void LocalConnectionBus::deliver(const std::string& name, const std::string& method, const List& arguments) {
    auto it = _names.find(name);
    auto receiver = it == _names.end() ? nullptr : it->second.lock();
    if (!receiver) {
        trace("LocalConnection: nobody listens on", name + ":", method, "dropped");
        return;
    }
    try {
        receiver->receive(method, arguments);
    } catch (const std::exception& e) {
        // The sender has returned by now, so the client's exception is reported here instead of
        // reaching it.
        _runtime.diagnostics().report("local connection " + name + " " + method, e.what());
    }
}

LocalConnection::~LocalConnection() {
    if (!_name.empty() && !_busAlive.expired()) _runtime.localConnections().close(_name, *this);
}

void LocalConnection::connect(const std::string& name) {
    if (!_name.empty()) throw std::invalid_argument("the connection is connected already as \"" + _name + "\"");
    if (!_runtime.localConnections().connect(name, self<LocalConnection>()))
        throw std::invalid_argument("the local connection name \"" + name + "\" is taken or not usable");
    // Set only once the bus has accepted the name, so a refused connect leaves the connection free
    // to try another.
    _name = name;
    _busAlive = _runtime.localConnections().alive();
}

void LocalConnection::close() {
    if (_name.empty()) return;
    if (!_busAlive.expired()) _runtime.localConnections().close(_name, *this);
    // Cleared even when the bus is gone, so that connected() turns false either way.
    _name.clear();
}

void LocalConnection::send(const std::string& name, const std::string& method, List arguments) {
    _runtime.localConnections().send(name, method, std::move(arguments));
}

void LocalConnection::receive(const std::string& method, const List& arguments) {
    if (!_client) {
        trace("LocalConnection", _name + ": no client for", method);
        return;
    }
    auto keep = self<LocalConnection>();
    auto client = _client; // may replace itself
    client(method, arguments);
}

} // namespace platform
