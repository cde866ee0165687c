#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Raised where the engine or a host cannot go on.
class GameEngineError : public std::runtime_error {
public:
    explicit GameEngineError(const std::string& message) : std::runtime_error(message) {}

    static constexpr const char* NAME = "GameEngineError";
    const char* name() const { return NAME; }
    std::string message() const { return what(); }

    // The messages the engine and the hosts raise.
    static GameEngineError configFileNotFound(std::string_view readerError);
    static GameEngineError moduleInfoNotFound(std::string_view moduleId);
    static GameEngineError textArgumentMissing();
};

} // namespace engine
