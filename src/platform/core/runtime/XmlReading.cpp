#include "platform/core/runtime/XmlReading.h"

namespace platform {

namespace {
constexpr const char* kBlanks = " \t\r\n";
bool blank(std::string_view s) { return s.find_first_not_of(kBlanks) == std::string_view::npos; }
// Where a node starts to show: the "<" of an element (pugixml gives where
// its name starts), a text's first visible character (white space before it
// is as written, so it counts byte for byte).
std::ptrdiff_t visibleOffset(pugi::xml_node n) {
    const std::ptrdiff_t start = n.offset_debug();
    if (start <= 0) return start;
    if (n.type() == pugi::node_element) return start - 1;
    if (n.type() != pugi::node_pcdata) return start;
    return start + static_cast<std::ptrdiff_t>(std::string_view(n.value()).find_first_not_of(kBlanks));
}
} // namespace

std::optional<XmlProblem> parseWholeXml(pugi::xml_document& doc, std::string_view text, unsigned options,
                                        pugi::xml_encoding encoding) {
    if (auto nul = text.find('\0'); nul != std::string_view::npos)
        return XmlProblem{static_cast<std::ptrdiff_t>(nul), "a NUL byte"};
    // As a fragment, pugixml keeps the text outside the root as nodes, so it
    // can be told apart; it would drop it otherwise.
    pugi::xml_parse_result parsed =
        doc.load_buffer(text.data(), text.size(), options | pugi::parse_fragment, encoding);
    if (!parsed) return XmlProblem{parsed.offset, parsed.description()};
    pugi::xml_node root;
    for (pugi::xml_node n : doc.children()) {
        if (n.type() == pugi::node_element) {
            if (root) return XmlProblem{visibleOffset(n), "a second root element <" + std::string(n.name()) + ">"};
            root = n;
        } else if ((n.type() == pugi::node_pcdata && !blank(n.value())) || n.type() == pugi::node_cdata) {
            return XmlProblem{visibleOffset(n), root ? "text after the root element" : "text before the root element"};
        }
    }
    if (!root) return XmlProblem{static_cast<std::ptrdiff_t>(text.size()), "no root element"};
    return std::nullopt;
}

std::string elementText(pugi::xml_node element) {
    std::string out;
    for (pugi::xml_node n : element.children())
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) out += n.value();
    return out;
}

} // namespace platform
