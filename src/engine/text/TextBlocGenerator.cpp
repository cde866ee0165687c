/*
 * Builds text blocs as SimpleTextBloc, moving text and style in and returning the base type.
 */
#include "engine/text/TextBlocGenerator.h"

#include "engine/text/SimpleTextBloc.h"

namespace engine {

TextBlocPtr TextBlocGenerator::create(std::string text, std::optional<StyleRecord> style) {
    return std::make_shared<SimpleTextBloc>(std::move(text), std::move(style));
}

} // namespace engine
