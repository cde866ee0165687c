/*
 * Loads one string bundle and answers lookups from it, turning load and type errors into empty
 * results.
 */
#include "app/configuration/RecitBundle.h"

#include "platform/core/runtime/Runtime.h"

namespace app {

const RecitBundle& RecitBundle::of(platform::Runtime& runtime) {
    return runtime.session().state<RecitBundle>([&runtime] { return std::make_shared<RecitBundle>(runtime); });
}

RecitBundle::RecitBundle(platform::Runtime& runtime) {
    try {
        _bundle = platform::StringBundle::load(runtime.files(), NAME, LOCALE);
    } catch (const std::exception& e) {
        // The exception ends here, so construction succeeds with _bundle still default-made, and
        // later calls of of() get this same object without another load.
        runtime.diagnostics().report("string bundle", e.what());
    }
}

std::optional<int> RecitBundle::getInt(const std::string& key) const {
    try {
        return _bundle.getInt(key);
    } catch (const platform::StringBundleError&) {
        return std::nullopt;
    }
}

} // namespace app
