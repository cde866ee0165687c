#pragma once
// Reading style records where texts are drawn: colours, opacities and the
// text format of a text bloc (camel-case keys) or of the subtitle band and
// plain text fields (hyphenated keys).
#include "engine/managers/StyleManager.h"
#include "platform/core/display/TextField.h"

#include <cstdint>
#include <optional>

namespace engine {

// A number 0xRRGGBB, or a text "0x" + hexadecimal digits; none otherwise.
std::optional<std::uint32_t> styleColor(const platform::Value& value);
// An opacity from 0 to 1. The data files give percents (0 to 100): a value
// above 1 is read as a percent, so "50" is 0.5 and 70 is 0.7. Anything that
// is no number gives 0.
double styleOpacity(const platform::Value& value);

// The key names a text format is read from.
struct StyleKeys {
    const char* font;
    const char* size;
    const char* align;
    const char* weight;     // "bold" turns bold on
    const char* fontStyle;  // "italic" turns italic on
    const char* decoration; // "underline" turns underline on
};
inline constexpr StyleKeys kCamelCaseKeys{"fontFamily", "fontSize", "textAlign", "fontWeight", "fontStyle",
                                          "textDecoration"};
inline constexpr StyleKeys kHyphenatedKeys{"font-family", "font-size", "text-align", "font-weight", "font-style",
                                           "text-decoration"};

// The text format of a style record: font, size, colour, bold, italic,
// underline, alignment and leading; keys the record lacks stay unset. Bold,
// italic and underline are on when their flag key (`bold`, `italic`,
// `underline`) is true or when the data file's style says so
// (`fontWeight` "bold", `fontStyle` "italic", `textDecoration` "underline").
platform::TextFormat textFormatOf(const StyleRecord& style, const StyleKeys& keys);

} // namespace engine
