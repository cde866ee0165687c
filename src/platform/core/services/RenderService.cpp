/*
 * Estimates the size of a text from its character and line counts alone, and throws when asked to
 * draw.
 */
#include "platform/core/services/RenderService.h"

#include "platform/core/display/TextField.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

TextMetrics NullRenderService::measureText(const TextField& field) {
    const std::string& text = field.text();
    const double size = field.textFormat().size.value_or(12);
    size_t longest = 0, lines = 1, cur = 0;
    for (char c : text) {
        if (c == '\n' || c == '\r') {
            ++lines;
            cur = 0;
            continue;
        }
        // A UTF-8 continuation byte does not start a character.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) longest = std::max(longest, ++cur);
    }
    TextMetrics m;
    // At size 10, "ab\ncde" has 2 lines and a longest line of 3, so it measures 3 * 10 * 0.55 =
    // 16.5 by 2 * 10 * 1.2 = 24. Empty text has no size but still reports one line.
    m.textWidth = text.empty() ? 0 : longest * size * 0.55;
    m.textHeight = text.empty() ? 0 : lines * size * 1.2;
    m.numLines = static_cast<int>(lines);
    return m;
}

void NullRenderService::drawInto(BitmapData&, const DisplayObject&, const Matrix&, bool) {
    throw std::runtime_error("BitmapData.draw: the runtime has no renderer");
}

} // namespace platform
