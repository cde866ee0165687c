#pragma once
#include "platform/core/services/FontService.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// A font description file that cannot be read; the message names the file.
class FontDescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A description is a few short lines: a longer file is refused unread, and so
// is a folder holding more descriptions than this.
inline constexpr std::uintmax_t kMaxFontDescriptionBytes = 64 * 1024;
inline constexpr std::size_t kMaxFontDescriptions = 256;

// Parses "key = value" lines (name, family, package; '#' starts a comment).
// Throws FontDescriptionError naming `fileName` and the line at fault.
FontDescription parseFontDescription(std::string_view text, const std::string& fileName);

} // namespace platform
