#pragma once
#include "platform/core/runtime/LocalConnection.h"
#include "platform/core/values/Value.h"

#include <memory>
#include <string>

namespace platform {
class Runtime;
}

namespace launcher {

class HoteAS2;

// The receiver whose operations the legacy host calls, one per call of the
// protocol, each forwarding to the bridge's operation of the same name;
// "test" and "callback" stay here. An unknown call is traced and ignored.
class HoteAS2LocalConnectionClient {
public:
    explicit HoteAS2LocalConnectionClient(const std::shared_ptr<HoteAS2>& owner) : _owner(owner) {}
    void receive(const std::string& method, const platform::List& arguments);

private:
    std::weak_ptr<HoteAS2> _owner;
};

// The named connection pair: it receives under the connection id and sends
// to the connection id + "_HoteAS2", on which the legacy host listens. A
// send that the bus refuses (its arguments over the bounds) is traced.
class HoteAS2LocalConnection {
public:
    static constexpr const char* HOST_SUFFIX = "_HoteAS2";

    HoteAS2LocalConnection(platform::Runtime& runtime, const std::shared_ptr<HoteAS2>& owner);

    // Throws std::invalid_argument when the name is taken.
    void connect(const std::string& name);
    void send(const std::string& method, platform::List arguments = {});
    const std::string& connectionName() const { return _name; }

private:
    std::shared_ptr<HoteAS2LocalConnectionClient> _receiver;
    std::string _name;
    std::shared_ptr<platform::LocalConnection> _connection;
};

} // namespace launcher
