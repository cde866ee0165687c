/*
 * Fills a text entry from a record in one pass over its items, sorting each key into a declared
 * field or into `values`.
 */
#include "engine/medias/MediaTexte.h"

namespace engine {

void MediaTexte::initText(const platform::Record& record) {
    // Keys missing from the record leave their fields untouched. If both "texte" and "text" occur,
    // the later item wins.
    for (const auto& [key, value] : record.items()) {
        if (key == "id") id = value.toText();
        else if (key == "type") type = value.toText();
        else if (key == "isReady") isReady = value.truthy();
        else if (key == "sizeEstimated") sizeEstimated = value.toNumber();
        else if (key == "data") data = value;
        else if (key == "texte" || key == "text") text = value.isNothing() ? std::nullopt : std::optional(value.toText());
        else if (key == "sousType") sousType = value.toText();
        else if (key == "style") style = value.isRecord() ? std::optional(value.asRecord()) : std::nullopt;
        else values.set(key, value);
    }
}

} // namespace engine
