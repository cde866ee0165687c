#pragma once
#include "platform/appdata/StringBundle.h"

#include <optional>
#include <string>

namespace platform {
class Runtime;
}

namespace app {

// The string bundle "recit" of the run, read once (the runtime's session
// keeps it). A bundle that cannot be read is reported once, naming the file,
// and answers nothing: each text it should have given is then empty.
class RecitBundle {
public:
    static constexpr const char* NAME = "recit";
    static constexpr const char* LOCALE = "en_US";

    static const RecitBundle& of(platform::Runtime& runtime);
    explicit RecitBundle(platform::Runtime& runtime);

    std::optional<std::string> getString(const std::string& key) const { return _bundle.getString(key); }
    // An integer entry; none when absent or when it is a text.
    std::optional<int> getInt(const std::string& key) const;

private:
    platform::StringBundle _bundle;
};

} // namespace app
