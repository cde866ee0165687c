#include "launcher/LegacyProxy.h"

#include "launcher/HoteAS2.h"
#include "platform/core/runtime/Trace.h"
#include "tools/GlobalesFunctions.h"

namespace launcher {

std::shared_ptr<LegacyProxy> LegacyProxy::create(const std::string& id, const std::string& mediaPath,
                                                 const std::shared_ptr<HoteAS2>& bridge) {
    auto proxy = std::make_shared<LegacyProxy>();
    proxy->_bridge = bridge;
    auto config = std::make_shared<engine::Config>();
    config->modulePath = tools::GlobalesFunctions::getDirectoryPathOfFile(mediaPath);
    config->moduleName = id;
    config->rubriqueCode = id.substr(0, 3);
    // The id "abc012_04" gives section "abc" and project "012". The size check matters because
    // substr throws when its start lies past the end.
    config->projetNumStr = id.size() > 3 ? id.substr(3, 3) : std::string();
    proxy->setConfig(config);
    return proxy;
}

void LegacyProxy::sleep() {
    platform::trace("LegacyProxy: sleep is not supported for legacy modules; the legacy host is asked");
    if (auto bridge = _bridge.lock()) bridge->sleepModule();
}

void LegacyProxy::wake() {
    platform::trace("LegacyProxy: wake is not supported for legacy modules; the legacy host is asked");
    if (auto bridge = _bridge.lock()) bridge->wakeModule();
}

} // namespace launcher
