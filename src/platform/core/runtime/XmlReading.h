#pragma once
// What every reader of an XML file of data shares: the whole file is one
// document, and an element's text is all of its text.
#include <pugixml.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Why an XML text was refused, and the byte offset where.
struct XmlProblem {
    std::ptrdiff_t offset = 0;
    std::string what;
};

// Parses `text` into `doc` with pugixml's `options` and refuses, besides
// ill-formed XML, what pugixml would let through silently: a NUL byte (which
// would end the document there), no root element, a second root element,
// and text before or after the root. Comments, processing instructions, a
// document type and white space may stand around the root.
std::optional<XmlProblem> parseWholeXml(pugi::xml_document& doc, std::string_view text,
                                        unsigned options = pugi::parse_default,
                                        pugi::xml_encoding encoding = pugi::encoding_auto);

// The whole text of an element: its text and CDATA children joined in order,
// whatever comments or processing instructions stand between them
// ("Bonjour <!-- note --> les enfants" is "Bonjour  les enfants").
std::string elementText(pugi::xml_node element);

} // namespace platform
