#pragma once
#include "platform/core/services/FontService.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// A font description file that cannot be read; the message names the file.
class FontDescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses "key = value" lines (name, family, package; '#' starts a comment).
// Throws FontDescriptionError naming `fileName` and the line at fault.
FontDescription parseFontDescription(std::string_view text, const std::string& fileName);

} // namespace platform
