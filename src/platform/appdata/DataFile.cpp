#include "platform/appdata/DataFile.h"

#include "platform/core/runtime/XmlReading.h"

namespace platform {

DataFile::DataFile(const ContentFiles& files, const std::string& contentPath, const char* rootName,
                   std::uintmax_t maxBytes)
    : DataFile(contentPath, files.readBytes(contentPath, maxBytes), rootName) {}

DataFile::DataFile(const std::string& contentPath, const std::vector<std::uint8_t>& bytes, const char* rootName)
    : _source(contentPath, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (auto problem = parseWholeXml(_document, text))
        _source.fail(_source.lineAt(problem->offset), "not well-formed XML: " + problem->what);
    if (std::string(root().name()) != rootName)
        _source.fail(root(), std::string("the root element must be <") + rootName + ">");
}

} // namespace platform
