#pragma once
#include "engine/config/HostConfig.h"
#include "platform/driver/CommandLine.h"
#include "platform/core/runtime/Runtime.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <memory>
#include <string>

namespace programs {

// The story's name from the host settings (the `title` parameter of
// config.xml), else `fallback`: the title of the story programs' windows.
inline std::string storyTitle(const std::shared_ptr<engine::HostConfig>& hostConfig, const std::string& fallback) {
    if (hostConfig) {
        const platform::Value title = hostConfig->get("title");
        if (title.isText() && !title.asText().empty()) return title.asText();
    }
    return fallback;
}

// The story's content folder and random seed, the options the story's
// programs (verbel-host, verbel-app) share.
class StoryContent {
public:
    // "--content DIR" and "--seed N".
    platform::ProgramOption contentOption();
    platform::ProgramOption seedOption();
    // The runtime on the content folder (default: the bundled one); a folder
    // that is missing or has no config.xml ends the program with exit status 2.
    platform::RuntimeOptions runtimeOptions(const std::filesystem::path& bundled) const;
    // Seeds the story's random draws: with --seed, or headless with 1.
    void seed(platform::Runtime& runtime, bool headless) const;
    // The story programs take no plain argument: names the option that was meant.
    [[noreturn]] static void refuseArgument(const std::string& argument);

private:
    static constexpr std::uint64_t HEADLESS_SEED = 1;
    std::optional<std::string> _content;
    std::optional<std::uint64_t> _seed;
};

} // namespace programs
