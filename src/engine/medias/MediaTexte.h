#pragma once
#include "engine/managers/StyleManager.h"
#include "engine/medias/Media.h"

#include <optional>
#include <string>

namespace engine {

// One text of the data file's language block: its id, its text as written
// ("§" included), its kind (the element name in upper case, which names its
// style group) and its resolved style record. Further named values (an
// element's other attributes) are kept under their own names.
class MediaTexte : public Media {
public:
    std::optional<StyleRecord> style;
    std::optional<std::string> text;
    std::string sousType;
    // Named values beyond the declared fields.
    platform::Record values;

    const std::optional<std::string>& texte() const { return text; }
    void setTexte(std::optional<std::string> t) { text = std::move(t); }

    // Copies every key onto the entry: declared fields take the value in
    // their own type, `texte` sets `text`, other keys become named values.
    void initText(const platform::Record& record);
    const platform::Value& getData() const { return data; }

    std::string toString() const override { return "[object MediaTexte]"; }
};

using MediaTextePtr = std::shared_ptr<MediaTexte>;

} // namespace engine
