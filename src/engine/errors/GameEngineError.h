#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Raised where the engine or a host cannot go on.
class GameEngineError : public std::runtime_error {
public:
    explicit GameEngineError(const std::string& message) : std::runtime_error(message) {}

    static constexpr const char* NAME = "GameEngineError";
    const char* name() const { return NAME; }
    std::string message() const { return what(); }

    // The file at fault and what is wrong with it, when the error comes from
    // a file (empty otherwise): what the user is shown.
    const std::string& file() const { return _file; }
    const std::string& problem() const { return _problem; }
    GameEngineError& atFile(std::string file, std::string problem) {
        _file = std::move(file);
        _problem = std::move(problem);
        return *this;
    }

    // The messages the engine and the hosts raise.
    static GameEngineError configFileNotFound(std::string_view readerError);
    static GameEngineError moduleInfoNotFound(std::string_view moduleId);
    static GameEngineError textArgumentMissing();

private:
    std::string _file;
    std::string _problem;
};

} // namespace engine
