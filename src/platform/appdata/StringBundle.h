#pragma once
#include "platform/core/runtime/ContentFiles.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

// Raised when a bundle entry is asked for as a kind it is not.
class StringBundleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A localized string bundle: texts and whole numbers by key, read from the
// content file "locale/<locale>/<bundle>.xml":
//   <bundle>
//     <string key="ok">OK</string>
//     <integer key="ratebox_coolDownDays" value="5"/>
//   </bundle>
// Whole numbers are read strictly when the file is loaded ("5", "-2"; not
// "5.0", "+5", "5 days"). A bad file, a duplicate key or an oversized file is
// an error naming the file (and the line).
class StringBundle {
public:
    static StringBundle load(const ContentFiles& files, const std::string& bundle, const std::string& locale);

    const std::string& file() const { return _file; }
    // A text entry, or an integer entry as its decimal text; none when absent.
    std::optional<std::string> getString(const std::string& key) const;
    // An integer entry; none when absent; StringBundleError when the entry is a text.
    std::optional<int> getInt(const std::string& key) const;

private:
    std::string _file;
    std::map<std::string, std::string> _strings;
    std::map<std::string, int> _integers;
};

} // namespace platform
