#pragma once
// Reading of the host configuration file, the module pointer files
// "localConfig.xml" and the module data files, and the path rules that go
// with them. Every path here is a content path, relative to the content root
// (the folder of the host configuration file): the in-app host's module
// folder is "", and joining onto "" gives the relative part alone.
#include "platform/core/runtime/ContentFiles.h"

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Extension of every movie file.
inline constexpr std::string_view kMovieExtension = ".movie";
inline constexpr std::string_view kPointerFileName = "localConfig.xml";
// The largest data file read (host configuration, pointer file, module data
// file): a larger one is refused before it is read.
inline constexpr std::uintmax_t kMaxDataFileBytes = 4 * 1024 * 1024;

struct DataFileResult {
    std::shared_ptr<pugi::xml_document> xml;  // null on failure
    std::string error;                        // names the file and the problem
    // On failure, the file on disk (or the content path when it has none)
    // and what is wrong with it in plain words ("line 3, column 5: ...").
    std::string file;
    std::string problem;
    // The file was read but is no well-formed XML (the error gives its line).
    bool notWellFormed = false;
    // On success, the first number of a module data file that is none (the
    // module's width or height, a resource's asVersion, a style's corps or
    // opaciteF: "1e309", "nan", "big"), with its place ("line 5, column 5:
    // <ModuleInfo> width "-1e309" is not a number"); `file` then names the file.
    std::optional<std::string> badNumber;
    bool ok() const { return xml != nullptr; }
};

// Reads one XML file: white-space-only text nodes and comments are dropped.
// A missing file, a refused path, a file over kMaxDataFileBytes or ill-formed
// XML (with anything after its root element) gives an error text.
DataFileResult readDataFile(const platform::ContentFiles& files, std::string_view path);
// Same rules on text already read (`path` only names it in errors).
DataFileResult parseDataFile(std::string_view text, std::string_view path);

// folder + "/" + relative; the relative part alone when folder is "".
std::string joinEnginePath(std::string_view folder, std::string_view relative);

struct ModuleFolder {
    std::string modulePath;  // without trailing slash
    std::string folderName;  // its last segment
};
// "DATA/REC122/REC122_03/" (also with "\" or percent escapes) gives
// "DATA/REC122/REC122_03" and "REC122_03"; "" gives "" and "".
ModuleFolder moduleFolderOf(std::string_view moduleUrl);

// modulePath + "/localConfig.xml".
std::string pointerFilePath(std::string_view modulePath);
// The data file a pointer file names (its root's `src`), or the fallback
// "XML_" + folder name + ".xml" when there is no pointer document or no `src`.
std::string dataFilePath(const ModuleFolder& folder, const pugi::xml_document* pointer);

// BackOffice/ModuleInfo/@id, "" when missing.
std::string moduleIdOf(const pugi::xml_document& doc);
// Module/Config, a null node when missing.
pugi::xml_node hostConfigElement(const pugi::xml_document& doc);
// Module/StylesTextes, a null node when missing.
pugi::xml_node stylesTextesElement(const pugi::xml_document& doc);
// The language block: the child of Module named by the language code ("FR").
pugi::xml_node languageElement(const pugi::xml_document& doc, const std::string& lang);
// The media of a data file: Resource elements directly under
// Resources/ResourcesZip, in document order.
std::vector<pugi::xml_node> mediaResources(const pugi::xml_document& doc);

// Where a resource `src` lies, read by the engine of `modulePath`:
// "RUBRIQUE/..." in the section folder, "DATA/..." (not for a host) under the
// folder two levels above the module folder, anything else in the module folder.
std::string resolveResourceSrc(std::string_view src, std::string_view modulePath, bool isHost);

// The loading animation movie of a module change, chosen by the module
// resource's `loadAnim` ("MODULE", "RUBRIQUE", a name, or none).
// `resourcePath` is the module resource's resolved path, `hostModulePath`
// the host engine's module folder.
std::string loadAnimPath(const std::optional<std::string>& loadAnim, std::string_view resourcePath,
                         std::string_view id, std::string_view hostModulePath);

// The load bar movie of a module change.
std::string loadBarPath(std::string_view hostModulePath);

// The folder handed to a module capsule: the resource's `src` without its
// last segment, with the closing "/" ("DATA/REC122/REC122_00/REC122_00.movie"
// and "DATA/REC122/REC122_00/REC122_00" give "DATA/REC122/REC122_00/"); a
// `src` without "/" gives "".
std::string moduleFolderOfSource(std::string_view src);

} // namespace engine
