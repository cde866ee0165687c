#pragma once
#include "capsule/ICapsule.h"

namespace capsule {

// A capsule without display and without engine: it holds a configuration and
// a host, and its life-cycle operations do nothing. For a module that runs
// no engine of its own.
class StandardCapsule : public ICapsule {
public:
    const std::shared_ptr<engine::Config>& config() const override { return _config; }
    void setConfig(std::shared_ptr<engine::Config> config) override { _config = std::move(config); }
    const std::shared_ptr<engine::HostContainer>& host() const override { return _host; }
    void setHost(std::shared_ptr<engine::HostContainer> host) { _host = std::move(host); }
    void init(const CapsuleInitOptions& = {}) override {}
    void start(const platform::Value& = platform::Value::null()) override {}
    void destroy() override {}
    void sleep() override {}
    void wake() override {}

private:
    std::shared_ptr<engine::Config> _config;
    std::shared_ptr<engine::HostContainer> _host;
};

} // namespace capsule
