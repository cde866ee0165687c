/*
 * Turns the styles element of the data file into groups of style records and hands them to the
 * style manager together with the callback. execute calls readStyleGroups, which counts the
 * styles, then builds each one through readStyle. The store is touched last, so a refused file
 * leaves it as it was.
 */
#include "engine/init/commands/LoadStyles.h"

#include "engine/config/Config.h"
#include "engine/config/DataFiles.h"
#include "engine/config/Members.h"
#include "engine/errors/GameEngineError.h"
#include "platform/core/runtime/XmlReading.h"

namespace engine {

namespace {

// Stores the value under both spellings, so a lookup by either key finds it.
void setBoth(StyleRecord& r, const char* camel, const char* hyphen, const platform::Value& v) {
    r.set(camel, v);
    r.set(hyphen, v);
}

} // namespace

StyleRecord LoadStyles::readStyle(const pugi::xml_node& style) {
    StyleRecord r;
    for (pugi::xml_node child : style.children()) {
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = child.name();
        const std::string text = platform::elementText(child);
        // Exactly "1" switches a flag on; "true" or "0" does not.
        const bool on = text == "1";
        // The three flag tags are matched even when off, so a bold of "0" leaves no fontWeight key
        // at all and does not reach the last branch, which would store it under its own tag name.
        if (name == "police") setBoth(r, "fontFamily", "font-family", text);
        else if (name == "corps") setBoth(r, "fontSize", "font-size", parseNumberText(text));
        else if (name == "justify") setBoth(r, "textAlign", "text-align", text);
        else if (name == "bold") { if (on) setBoth(r, "fontWeight", "font-weight", "bold"); }
        else if (name == "italic") { if (on) setBoth(r, "fontStyle", "font-style", "italic"); }
        else if (name == "underline") { if (on) setBoth(r, "textDecoration", "text-decoration", "underline"); }
        else if (name == "couleurT") r.set("color", text);
        else if (name == "couleurF") setBoth(r, "backgroundColor", "background-color", text);
        else if (name == "opaciteF") setBoth(r, "backgroundOpacity", "background-opacity", parseNumberText(text));
        else r.set(name, text);
    }
    return r;
}

StyleGroups LoadStyles::readStyleGroups(const pugi::xml_node& stylesTextes) {
    StyleGroups groups;
    // Counted before anything is built, so a hostile file is refused at once.
    size_t count = 0;
    for (pugi::xml_node groupElement : stylesTextes.children())
        for (pugi::xml_node style : groupElement.children()) count += style.type() == pugi::node_element;
    // The limit itself passes: 20000 styles are read, 20001 are refused. Styles that a later
    // duplicate would replace count too.
    if (count > kMaxStyles)
        throw GameEngineError("the data file holds " + std::to_string(count) +
                              " text styles in Module/StylesTextes, more than " + std::to_string(kMaxStyles));
    for (pugi::xml_node groupElement : stylesTextes.children()) {
        if (groupElement.type() != pugi::node_element) continue;
        const std::string_view name = groupElement.name();
        // The group's code is the last two characters of its tag: "StylesFR" gives "FR", and a
        // one-letter tag is its own code.
        const std::string code(name.size() >= 2 ? name.substr(name.size() - 2) : name);
        StyleGroup& group = groups[code];
        // Two tags with the same ending share a code; clearing makes the later one replace the
        // earlier instead of mixing their styles.
        group.clear();
        for (pugi::xml_node style : groupElement.children()) {
            if (style.type() != pugi::node_element) continue;
            // A missing id reads as an empty string, so styles without one share a single entry
            // and the last stays.
            group[style.attribute("id").value()] = readStyle(style);
        }
    }
    return groups;
}

// The config must be given, despite the null default. Without a parsed data file the manager still
// receives empty groups and the callback.
void LoadStyles::execute(Callback callback, const std::shared_ptr<Config>& config) {
    _callback = std::move(callback);
    StyleGroups groups;
    if (config->XmlConfig) {
        try {
            groups = readStyleGroups(stylesTextesElement(*config->XmlConfig));
        } catch (const GameEngineError& e) {
            throw GameEngineError("text styles of module " + config->moduleName + ": " + e.what());
        }
    }
    config->styleManager->addAndInitStyles(std::move(groups), _callback);
}

} // namespace engine
