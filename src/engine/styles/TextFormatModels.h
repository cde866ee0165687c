#pragma once
#include "engine/managers/StyleManager.h"

#include <optional>

namespace engine {

// The default style record every text bloc's style is built on.
class TextFormatModels {
public:
    TextFormatModels() = delete;

    // No caller needs a prepared text format.
    static std::optional<platform::TextFormat> getTextFormat() { return std::nullopt; }
    // A fresh record: left-aligned Arial 12 in black, no background, no
    // border, no margins.
    static StyleRecord getDefaultTextStyle();
};

} // namespace engine
