// A data file (host configuration, pointer file or module data file) and
// what the engine reads from it before any medium loads.
#include "FuzzSupport.h"

#include "engine/config/DataFiles.h"
#include "engine/config/HostConfig.h"
#include "engine/config/ModuleId.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::DataFileResult file = engine::parseDataFile(fuzz::text(data, size), "fuzz.xml");
    if (!file.ok()) {
        if (file.error.find("fuzz.xml") == std::string::npos) std::abort(); // an error names the file
        return 0;
    }
    const pugi::xml_document& doc = *file.xml;
    const std::string id = engine::moduleIdOf(doc);
    engine::ModuleId::parse(id);
    engine::HostConfig host(engine::hostConfigElement(doc));
    const engine::ModuleFolder folder = engine::moduleFolderOf(doc.document_element().attribute("src").value());
    engine::dataFilePath(folder, &doc);
    for (pugi::xml_node resource : engine::mediaResources(doc)) {
        const std::string src = resource.attribute("src").value();
        std::optional<std::string> loadAnim;
        if (auto a = resource.attribute("loadAnim")) loadAnim = a.value();
        for (bool isHost : {false, true}) {
            const std::string path = engine::resolveResourceSrc(src, "DATA/REC122/REC122_02", isHost);
            engine::loadAnimPath(loadAnim, path, resource.attribute("id").value(), "");
        }
        engine::moduleFolderOfSource(src);
    }
    return 0;
}
