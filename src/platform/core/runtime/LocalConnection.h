#pragma once
#include "platform/core/values/Value.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

class Runtime;
class LocalConnection;

// The named connections between movies of one runtime: a connection
// receives under a name that no other connection holds; a send names the
// receiver, a method and its arguments. Sends are queued on the frame loop
// and delivered there in the order they were made. A send to a name nobody
// holds at delivery is traced and dropped. Arguments are plain data (null,
// Booleans, numbers, texts, lists and records of them), copied at the send
// and bounded in count, depth and size; a send over a bound is refused.
// Owned by the runtime, so two runtimes hear nothing of each other.
class LocalConnectionBus {
public:
    static constexpr std::size_t MAX_NAME_BYTES = 255;
    static constexpr std::size_t MAX_ARGUMENTS = 16;
    static constexpr std::size_t MAX_ARGUMENT_BYTES = 40 * 1024;
    static constexpr int MAX_ARGUMENT_DEPTH = 8;

    explicit LocalConnectionBus(Runtime& runtime) : _runtime(runtime) {}
    LocalConnectionBus(const LocalConnectionBus&) = delete;
    LocalConnectionBus& operator=(const LocalConnectionBus&) = delete;

    // False when the name is taken, empty or too long.
    bool connect(const std::string& name, const std::shared_ptr<LocalConnection>& connection);
    void close(const std::string& name, const LocalConnection& connection);
    bool isConnected(const std::string& name) const;
    // Throws std::invalid_argument naming the bound that the send passes.
    void send(const std::string& name, const std::string& method, List arguments);
    // Expires with the bus (and its runtime): a connection that outlives
    // them has nothing to close.
    std::weak_ptr<const void> alive() const { return _alive; }

private:
    void deliver(const std::string& name, const std::string& method, const List& arguments);

    Runtime& _runtime;
    std::map<std::string, std::weak_ptr<LocalConnection>, std::less<>> _names;
    std::shared_ptr<const int> _alive = std::make_shared<const int>(0);
};

// One end of a named connection: it sends to any name and, once connected,
// receives under its own, handing each call to its client.
class LocalConnection : public Object {
public:
    using Client = std::function<void(const std::string& method, const List& arguments)>;

    explicit LocalConnection(Runtime& runtime) : _runtime(runtime) {}
    ~LocalConnection() override;

    // Throws std::invalid_argument when the name is taken (by this or another
    // connection) or is not a usable name.
    void connect(const std::string& name);
    void close();
    const std::string& name() const { return _name; }
    bool connected() const { return !_name.empty(); }
    // See LocalConnectionBus::send.
    void send(const std::string& name, const std::string& method, List arguments = {});
    void setClient(Client client) { _client = std::move(client); }

    std::string toString() const override { return "[object LocalConnection]"; }

private:
    friend class LocalConnectionBus;
    void receive(const std::string& method, const List& arguments);

    Runtime& _runtime;
    std::weak_ptr<const void> _busAlive;
    std::string _name;
    Client _client;
};

} // namespace platform
