#pragma once
#include "capsule/CapsuleInitOptions.h"
#include "engine/medias/Destroyable.h"
#include "platform/core/values/Value.h"

#include <memory>

namespace engine {
class Config;
class HostContainer;
} // namespace engine

namespace capsule {

// The contract between a host and a loadable module. A module movie medium
// ends the capsule it holds through destroy().
class ICapsule : public engine::Destroyable {
public:
    // The capsule's engine configuration (a Config is the one ICapsuleConfig);
    // null until its engine exists.
    virtual const std::shared_ptr<engine::Config>& config() const = 0;
    // Written by the engine's start-up as soon as the engine exists.
    virtual void setConfig(std::shared_ptr<engine::Config> config) = 0;
    // How the capsule's engine reaches its host.
    virtual const std::shared_ptr<engine::HostContainer>& host() const = 0;
    virtual void init(const CapsuleInitOptions& options = {}) = 0;
    // Begins the module; no capsule reads the argument.
    virtual void start(const platform::Value& argument = platform::Value::null()) = 0;
    void destroy() override = 0;
    virtual void sleep() = 0;
    virtual void wake() = 0;
    // A module change this module asked for could not be made and the
    // module runs on: it takes input again (nothing by default).
    virtual void moduleChangeFailed() {}
};

} // namespace capsule
