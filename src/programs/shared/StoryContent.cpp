/*
 * Keeps the content folder and seed given on a story program's command line; the option callbacks
 * fill them in, so runtimeOptions() and seed() count on parsing being done.
 */
#include "programs/shared/StoryContent.h"

#include "platform/driver/Driver.h"

namespace programs {

namespace fs = std::filesystem;
using namespace platform;

// The callback captures `this`, so the option must not be used after this object is gone.
ProgramOption StoryContent::contentOption() {
    return {"--content", "DIR", "the folder of config.xml and the DATA tree (default: the bundled content/)",
            [this](const std::string& v) { _content = v; }};
}

ProgramOption StoryContent::seedOption() {
    return {"--seed", "N", "seeds the story's random draws (headless default: 1), so that a run repeats",
            [this](const std::string& v) { _seed = static_cast<std::uint64_t>(wholeNumberOption("--seed", v)); }};
}

RuntimeOptions StoryContent::runtimeOptions(const fs::path& bundled) const {
    const fs::path root = _content ? fs::path(*_content) : bundled;
    // Checked before config.xml, so a missing folder gets its own message.
    if (!fs::is_directory(root)) throw ExitError("content folder " + root.string() + " does not exist", 2);
    if (!fs::is_regular_file(root / "config.xml"))
        throw ExitError("content folder " + root.string() + " has no config.xml", 2);
    return {fs::absolute(root), 800, 600, 24};
}

void StoryContent::seed(Runtime& runtime, bool headless) const {
    // Presence is tested, not value, so --seed 0 still seeds; with no --seed, a headless run takes
    // HEADLESS_SEED and any other is not seeded here.
    if (_seed || headless) runtime.session().seedRandom(_seed.value_or(HEADLESS_SEED));
}

void StoryContent::refuseArgument(const std::string& argument) {
    throw UsageError("unexpected argument \"" + argument + "\" (--content names the story's folder)");
}

} // namespace programs
