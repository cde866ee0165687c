#include "engine/init/commands/LoadTextes.h"

#include "engine/config/Config.h"
#include "engine/config/DataFiles.h"
#include "engine/errors/GameEngineError.h"
#include "engine/managers/StyleManager.h"
#include "engine/managers/TexteManager.h"

#include <cctype>
#include <sstream>

namespace engine {

namespace {

bool holdsElements(const pugi::xml_node& element) {
    for (pugi::xml_node child : element.children())
        if (child.type() == pugi::node_element) return true;
    return false;
}

// The text content, or the whole element written out when it holds elements.
std::string contentOf(const pugi::xml_node& element) {
    if (!holdsElements(element)) return element.text().get();
    std::ostringstream out;
    element.print(out, "", pugi::format_raw);
    return out.str();
}

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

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

    platform::Record request{{"id", element.attribute("id").value()}, {"sousType", sousType}};
    if (auto named = element.attribute("style")) request.set("style", std::string(named.value()));
    auto style = styles ? styles->getStyle(request) : std::nullopt;
    r.set("style", style ? platform::Value(*style) : platform::Value::null());
    return r;
}

} // namespace

std::vector<platform::Record> LoadTextes::readTextes(const pugi::xml_node& languageBlock, const StyleManager* styles) {
    std::vector<platform::Record> records;
    if (!languageBlock) return records;
    // Document order without recursion: deep markup cannot exhaust the stack.
    pugi::xml_node node = languageBlock;
    while (node) {
        if (node.type() == pugi::node_element && node.attribute("id")) {
            if (records.size() >= kMaxTextes)
                throw GameEngineError("the data file holds more than " + std::to_string(kMaxTextes) +
                                      " texts (Module/" + std::string(languageBlock.name()) + ")");
            records.push_back(sourceRecord(node, styles));
        }
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && node != languageBlock && !node.next_sibling()) node = node.parent();
        if (!node || node == languageBlock) break;
        node = node.next_sibling();
    }
    return records;
}

void LoadTextes::execute(Callback callback, const std::shared_ptr<Config>& config) {
    _callback = std::move(callback);
    std::vector<platform::Record> records;
    if (config->XmlConfig)
        records = readTextes(languageElement(*config->XmlConfig, config->lang), config->styleManager.get());
    config->texteManager->addAndInitTextes(records);
    platform::Event complete(platform::Event::COMPLETE);
    dispatchEvent(complete);
}

} // namespace engine
