#pragma once
#include "platform/Sprite.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class Config;
class HostConfig;

// The object that owns an engine (a host or a capsule): the display container
// under which the engine builds its scene, holding the engine's `Config`.
// Start-up asks for the optional members; the defaults mean "not offered".
class ApplicationObject : public platform::Sprite {
public:
    const std::shared_ptr<Config>& config() const { return _config; }
    virtual void setConfig(std::shared_ptr<Config> config) { _config = std::move(config); }

    // True for a host (changes how resource paths resolve).
    virtual bool isHost() const { return false; }
    // Address of the configuration document to read directly, when offered.
    virtual std::optional<std::string> configXMLPath() const { return std::nullopt; }
    // Offered by the root host only: it receives the host settings read at start-up.
    virtual bool offersHostConfig() const { return false; }
    virtual void setHostConfig(std::shared_ptr<HostConfig>) {}

    const char* className() const override { return "ApplicationObject"; }

private:
    std::shared_ptr<Config> _config;
};

using ApplicationObjectPtr = std::shared_ptr<ApplicationObject>;

} // namespace engine
