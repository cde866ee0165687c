/*
 * Loads a localized bundle into two maps, one for texts and one for whole numbers, and answers
 * lookups from them. load() checks the names, then walks the entries once and throws at the first
 * bad one, so a caller never gets a half-read bundle. It keeps each key in one map only, which
 * lets the getters tell an entry's kind by where they find it.
 */
#include "platform/appdata/StringBundle.h"

#include "platform/appdata/DataFile.h"
#include "platform/appdata/PlainName.h"
#include "platform/core/runtime/XmlReading.h"

namespace platform {

namespace {
constexpr std::uintmax_t kMaxBundleBytes = 256 * 1024;
constexpr std::size_t kMaxEntries = 2048;
} // namespace

StringBundle StringBundle::load(const ContentFiles& files, const std::string& bundle, const std::string& locale) {
    // Both names become parts of the path. Neither '.' nor '/' is accepted, so the path stays
    // under "locale/".
    if (!plainName(bundle, true, "_-") || !plainName(locale, true, "_-"))
        throw ContentFileError("\"" + bundle + "\" for \"" + locale + "\" is not a string bundle name");
    StringBundle b;
    b._file = "locale/" + locale + "/" + bundle + ".xml";
    DataFile file(files, b._file, "bundle", kMaxBundleBytes);
    movie_xml::Element root(file.source(), file.root(), {});
    std::size_t count = 0;
    for (pugi::xml_node node : root.children()) {
        if (++count > kMaxEntries) file.fail(node, "more than " + std::to_string(kMaxEntries) + " entries");
        std::string kind = node.name();
        if (kind == "string") {
            movie_xml::Element e(file.source(), node, {"key"});
            std::string key = e.requiredText("key");
            // Looks in both maps: a <string> and an <integer> may not share a key either.
            if (b._strings.count(key) || b._integers.count(key)) e.fail("the key \"" + key + "\" is given twice");
            b._strings[key] = elementText(node);
        } else if (kind == "integer") {
            movie_xml::Element e(file.source(), node, {"key", "value"});
            std::string key = e.requiredText("key");
            if (b._strings.count(key) || b._integers.count(key)) e.fail("the key \"" + key + "\" is given twice");
            b._integers[key] = e.requiredInteger("value");
        } else {
            file.fail(node, "unknown element <" + kind + "> (expected <string> or <integer>)");
        }
    }
    return b;
}

std::optional<std::string> StringBundle::getString(const std::string& key) const {
    if (auto it = _strings.find(key); it != _strings.end()) return it->second;
    if (auto it = _integers.find(key); it != _integers.end()) return std::to_string(it->second);
    return std::nullopt;
}

std::optional<int> StringBundle::getInt(const std::string& key) const {
    if (auto it = _integers.find(key); it != _integers.end()) return it->second;
    // The kind decides, not the content: a <string> holding "5" throws here too, while an absent
    // key gives none.
    if (_strings.count(key)) throw StringBundleError(_file + ": the entry \"" + key + "\" is a text, not a whole number");
    return std::nullopt;
}

} // namespace platform
