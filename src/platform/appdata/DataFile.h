#pragma once
#include "platform/core/runtime/ContentFiles.h"
#include "platform/movie/MovieXml.h"

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A small XML file of the content (a device profile, a string bundle), read
// whole through the file layer. Errors read "FILE:LINE: problem" (a
// MovieFormatError, as for every data file the runtime reads) or name the
// path (a ContentFileError).
class DataFile {
public:
    // Refuses files over `maxBytes` before reading them, and any root element
    // other than `rootName`.
    DataFile(const ContentFiles& files, const std::string& contentPath, const char* rootName,
             std::uintmax_t maxBytes);

    const movie_xml::Source& source() const { return _source; }
    pugi::xml_node root() const { return _document.document_element(); }
    [[noreturn]] void fail(pugi::xml_node at, const std::string& problem) const { _source.fail(at, problem); }

private:
    // The bytes are needed only while the file is parsed: the document keeps
    // its own copy and the source only its line starts.
    DataFile(const std::string& contentPath, const std::vector<std::uint8_t>& bytes, const char* rootName);

    movie_xml::Source _source;
    pugi::xml_document _document;
};

} // namespace platform
