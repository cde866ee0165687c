/*
 * Builds one record for each text of the data file's language block and passes them to the text
 * manager, then dispatches COMPLETE. readTextes walks the block twice with forEachText, first to
 * count and then to build through sourceRecord. Styles are looked up while the records are built,
 * so the style store has to be filled before this command runs.
 */
#include "engine/init/commands/LoadTextes.h"

#include "engine/config/Config.h"
#include "engine/config/DataFiles.h"
#include "engine/errors/GameEngineError.h"
#include "engine/managers/StyleManager.h"
#include "engine/managers/TexteManager.h"
#include "platform/core/runtime/XmlReading.h"

#include <cctype>
#include <sstream>

namespace engine {

namespace {

// Comments and plain text do not count as elements.
bool holdsElements(const pugi::xml_node& element) {
    for (pugi::xml_node child : element.children())
        if (child.type() == pugi::node_element) return true;
    return false;
}

// The text content, or the whole element written out when it holds elements.
std::string contentOf(const pugi::xml_node& element) {
    // An element holding just "Hi" gives Hi; once it holds a nested element, its own tag and
    // attributes are part of the result as well.
    if (!holdsElements(element)) return platform::elementText(element);
    std::ostringstream out;
    // Raw format adds no indentation or line breaks, which would otherwise become part of the
    // text.
    element.print(out, "", pugi::format_raw);
    return out.str();
}

std::string upper(std::string s) {
    // toupper is undefined for negative values, which a plain char may hold for accented letters,
    // hence the unsigned cast.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Attributes go in first, so the fixed keys set after them win over attributes of the same name.
platform::Record sourceRecord(const pugi::xml_node& element, const StyleManager* styles) {
    platform::Record r;
    for (pugi::xml_attribute a : element.attributes()) r.set(a.name(), std::string(a.value()));
    r.set("texte", contentOf(element));
    r.set("type", "text");
    const std::string sousType = upper(element.name());
    r.set("sousType", sousType);
    r.set("isReady", true);
    // A copy, not the record itself: a record holding itself would never be freed.
    r.set("data", r.deepCopy());

    // The style is chosen from the id, the upper-case tag name and, when present, the style
    // attribute.
    platform::Record request{{"id", element.attribute("id").value()}, {"sousType", sousType}};
    if (auto named = element.attribute("style")) request.set("style", std::string(named.value()));
    auto style = styles ? styles->getStyle(request) : std::nullopt;
    // Replaces the raw style attribute with the resolved record, or null when none is found. The
    // copy under "data" was taken earlier and keeps the raw attribute.
    r.set("style", style ? platform::Value(*style) : platform::Value::null());
    return r;
}

} // namespace

namespace {

// Every element of the block bearing an `id`, the block included, in
// document order, without recursion (deep markup cannot exhaust the stack).
template <class Visit>
void forEachText(const pugi::xml_node& block, Visit visit) {
    // For a block holding A, which holds A1, and then B, the order is block, A, A1, B. A text
    // nested in another gets its own visit, although the outer text also contains its markup.
    pugi::xml_node node = block;
    while (node) {
        if (node.type() == pugi::node_element && node.attribute("id")) visit(node);
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && node != block && !node.next_sibling()) node = node.parent();
        // Stops on return to the block; going on to its next sibling would read elements outside
        // it.
        if (!node || node == block) break;
        node = node.next_sibling();
    }
}

} // namespace

std::vector<platform::Record> LoadTextes::readTextes(const pugi::xml_node& languageBlock, const StyleManager* styles) {
    std::vector<platform::Record> records;
    if (!languageBlock) return records;
    // Counted before anything is built, so a hostile file is refused at once.
    size_t count = 0;
    forEachText(languageBlock, [&count](const pugi::xml_node&) { ++count; });
    if (count > kMaxTextes)
        throw GameEngineError("the data file holds " + std::to_string(count) + " texts in Module/" +
                              languageBlock.name() + ", more than " + std::to_string(kMaxTextes));
    // The first pass gave the exact number, so the vector does not reallocate while it fills.
    records.reserve(count);
    forEachText(languageBlock, [&](const pugi::xml_node& node) { records.push_back(sourceRecord(node, styles)); });
    return records;
}

// The config must be given. Without a parsed data file an empty list is stored and COMPLETE is
// still sent.
void LoadTextes::execute(Callback callback, const std::shared_ptr<Config>& config) {
    _callback = std::move(callback);
    std::vector<platform::Record> records;
    if (config->XmlConfig) {
        try {
            records = readTextes(languageElement(*config->XmlConfig, config->lang), config->styleManager.get());
        } catch (const GameEngineError& e) {
            // Adds the module name to the message; the text store has not been touched at this
            // point.
            throw GameEngineError("texts of module " + config->moduleName + ": " + e.what());
        }
    }
    // Stored before the event goes out, so listeners of COMPLETE find the texts in place.
    config->texteManager->addAndInitTextes(records);
    platform::Event complete(platform::Event::COMPLETE);
    dispatchEvent(complete);
}

} // namespace engine
