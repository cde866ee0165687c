#pragma once
#include "engine/text/TextBloc.h"

namespace engine {

// Makes the engine's text blocs.
class TextBlocGenerator {
public:
    TextBlocGenerator() = delete;
    // A new SimpleTextBloc. A style's `skinClassName` is not read: no other
    // bloc class exists.
    static TextBlocPtr create(std::string text, std::optional<StyleRecord> style = std::nullopt);
};

} // namespace engine
