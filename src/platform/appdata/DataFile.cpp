#include "platform/appdata/DataFile.h"

namespace platform {

DataFile::DataFile(const ContentFiles& files, const std::string& contentPath, const char* rootName,
                   std::uintmax_t maxBytes) {
    if (!files.exists(contentPath)) throw ContentFileError("missing file: " + contentPath);
    if (files.size(contentPath) > maxBytes)
        throw ContentFileError(contentPath + ": larger than " + std::to_string(maxBytes) + " bytes");
    _text = files.readText(contentPath);
    _source = std::make_unique<movie_xml::Source>(contentPath, _text);
    pugi::xml_parse_result parsed = _document.load_buffer(_text.data(), _text.size());
    if (!parsed) _source->fail(_source->lineAt(parsed.offset), std::string("not well-formed XML: ") + parsed.description());
    if (std::string(root().name()) != rootName)
        _source->fail(root(), std::string("the root element must be <") + rootName + ">");
}

} // namespace platform
