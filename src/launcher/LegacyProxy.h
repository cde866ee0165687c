#pragma once
#include "capsule/ICapsule.h"
#include "engine/config/ApplicationObject.h"
#include "engine/config/Config.h"

#include <memory>
#include <string>

namespace launcher {

class HoteAS2;

// The empty clip that stands for a legacy module in its media, so that the
// pad can put it to sleep, wake it and read its section code as it does a
// modern module's capsule: sleep and wake are sent to the legacy host, and
// its configuration is the proxy one (the module's folder, its id as module
// name, the section code and project number read from the id).
class LegacyProxy : public engine::ApplicationObject, public capsule::ICapsule {
public:
    static std::shared_ptr<LegacyProxy> create(const std::string& id, const std::string& mediaPath,
                                               const std::shared_ptr<HoteAS2>& bridge);

    const std::shared_ptr<engine::Config>& config() const override { return ApplicationObject::config(); }
    void setConfig(std::shared_ptr<engine::Config> config) override { ApplicationObject::setConfig(std::move(config)); }
    const std::shared_ptr<engine::HostContainer>& host() const override { return ApplicationObject::host(); }
    void init(const capsule::CapsuleInitOptions& = {}) override {}
    void start(const platform::Value& = platform::Value::null()) override {}
    void destroy() override {}
    void sleep() override;
    void wake() override;

    const char* className() const override { return "LegacyProxy"; }
    std::string toString() const override { return "[object LegacyProxy]"; }

private:
    std::weak_ptr<HoteAS2> _bridge;
};

} // namespace launcher
