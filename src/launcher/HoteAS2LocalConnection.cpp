/*
 * Carries calls between the bridge and the legacy host by method name. Incoming calls pass from
 * the platform connection through a lambda to the receiver, which picks the bridge method;
 * outgoing ones go through send. The bridge owns this pair, and the links back to it are weak.
 */
#include "launcher/HoteAS2LocalConnection.h"

#include "launcher/HoteAS2.h"
#include "platform/core/runtime/Trace.h"

#include <stdexcept>

namespace launcher {

void HoteAS2LocalConnectionClient::receive(const std::string& method, const platform::List& arguments) {
    auto owner = _owner.lock();
    if (!owner) return;
    // Only the first argument is passed on; a call without arguments hands over a default Value,
    // which the bridge checks for itself.
    const platform::Value arg = arguments.empty() ? platform::Value() : arguments.front();
    if (method == "hostIsInitialized") owner->hostIsInitialized();
    else if (method == "getHostConfig") owner->getHostConfig();
    else if (method == "changeModule") owner->changeModule(arg);
    else if (method == "getModuleConfigReturn") owner->getModuleConfigReturn(arg);
    else if (method == "moduleIsInit") owner->moduleIsInit(arg);
    else if (method == "moduleIsStart") owner->moduleIsStart(arg);
    else if (method == "moduleAnimIsInit") owner->moduleAnimIsInit(arg);
    else if (method == "print") owner->print();
    else if (method == "test") platform::trace("HoteAS2LocalConnectionClient.test", arg);
    else if (method == "callback") return;
    else platform::trace("HoteAS2LocalConnectionClient: unknown call", method, "ignored");
}

HoteAS2LocalConnection::HoteAS2LocalConnection(platform::Runtime& runtime, const std::shared_ptr<HoteAS2>& owner)
    : _receiver(std::make_shared<HoteAS2LocalConnectionClient>(owner)),
      _connection(std::make_shared<platform::LocalConnection>(runtime)) {
    // The connection's callback does not keep the receiver alive, so a call that arrives after
    // this object is gone is dropped.
    std::weak_ptr<HoteAS2LocalConnectionClient> receiver = _receiver;
    _connection->setClient([receiver](const std::string& method, const platform::List& arguments) {
        if (auto r = receiver.lock()) r->receive(method, arguments);
    });
}

// Must come before send, which builds its target from _name.
void HoteAS2LocalConnection::connect(const std::string& name) {
    _name = name;
    _connection->connect(name);
}

void HoteAS2LocalConnection::send(const std::string& method, platform::List arguments) {
    // A refused message is traced and the caller is not told. What the bridge noted before
    // sending, such as an awaited id, therefore stays set.
    try {
        _connection->send(_name + HOST_SUFFIX, method, std::move(arguments));
    } catch (const std::invalid_argument& e) {
        platform::trace("HoteAS2: send of", method, "refused:", e.what());
    }
}

} // namespace launcher
