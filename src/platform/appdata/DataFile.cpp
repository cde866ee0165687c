#include "platform/appdata/DataFile.h"

namespace platform {

DataFile::DataFile(const ContentFiles& files, const std::string& contentPath, const char* rootName,
                   std::uintmax_t maxBytes)
    : DataFile(contentPath, files.readBytes(contentPath, maxBytes), rootName) {}

DataFile::DataFile(const std::string& contentPath, const std::vector<std::uint8_t>& bytes, const char* rootName)
    : _source(contentPath, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())) {
    pugi::xml_parse_result parsed = _document.load_buffer(bytes.data(), bytes.size());
    if (!parsed) _source.fail(_source.lineAt(parsed.offset), std::string("not well-formed XML: ") + parsed.description());
    if (std::string(root().name()) != rootName)
        _source.fail(root(), std::string("the root element must be <") + rootName + ">");
}

} // namespace platform
