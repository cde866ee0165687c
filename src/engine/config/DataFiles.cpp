/*
 * XML text becomes pugixml documents here, and content paths are computed from plain strings.
 * readDataFile fetches the text and hands it to parseDataFile, and both report read or parse
 * problems in the result. A bad number is only noted: the document is still returned. The path
 * functions open no files, so moduleFolderOf, pointerFilePath, readDataFile and dataFilePath can
 * be chained to get from a module URL to its data file. Returned nodes are handles into the
 * document and are valid only while it lives.
 */
#include "engine/config/DataFiles.h"

#include "platform/core/runtime/XmlReading.h"
#include "platform/core/values/DecimalText.h"
#include "platform/core/values/PrintableText.h"
#include "tools/GlobalesFunctions.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {
// Folder of an engine path, without decoding (engine paths are decoded already).
std::string parentFolder(std::string_view path) {
    // "DATA/REC122" gives "DATA", and "DATA" gives "". A closing slash would count as the last
    // separator, so callers pass paths without one.
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

std::string withMovieExtension(std::string path) {
    // The length test must come first, because the unsigned subtraction would wrap for a shorter
    // path. "intro" becomes "intro.movie", and "intro.movie" stays as it is.
    if (path.size() < kMovieExtension.size() ||
        path.compare(path.size() - kMovieExtension.size(), kMovieExtension.size(), kMovieExtension) != 0)
        path += kMovieExtension;
    return path;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

std::string lineAndColumn(std::string_view text, std::ptrdiff_t offset) {
    size_t end = std::min(static_cast<size_t>(std::max<std::ptrdiff_t>(offset, 0)), text.size());
    size_t line = 1, column = 1;
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// A number of the data file: blank (read as 0) or a finite decimal. One too
// large for a double ("1e309"), "inf" or "nan" is none.
bool isNumberText(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return true;
    return platform::readDecimal(text).has_value();
}

// The node is needed only for its position in the text, and must be used while its document is
// alive.
struct BadNumber {
    pugi::xml_node at;
    std::string what;
};

// The first number of a module data file that is none: the module's size,
// a movie's script generation, a style's size or background opacity. (They
// are read as not-a-number, or 0 for the generation, where they are used.)
std::optional<BadNumber> badNumberOf(const pugi::xml_document& doc) {
    auto bad = [](pugi::xml_node at, const std::string& name, std::string_view text) {
        return BadNumber{at, "<" + std::string(at.name()) + "> " + name + " \"" + platform::printableText(text) +
                                 "\" is not a number"};
    };
    // Matches Resource at any depth below Resources, wider than mediaResources. These attributes
    // are all checked before any style, so a bad size is reported ahead of a bad style even if it
    // stands later in the file.
    for (const auto& found : doc.select_nodes("/*/BackOffice/ModuleInfo | /*/Resources//Resource")) {
        const pugi::xml_node element = found.node();
        for (const char* name : {"width", "height", "asVersion"})
            if (auto a = element.attribute(name); a && !isNumberText(a.value())) return bad(element, name, a.value());
    }
    for (const auto& found : doc.select_nodes("/*/Module/StylesTextes/*/*/corps | /*/Module/StylesTextes/*/*/opaciteF")) {
        const pugi::xml_node element = found.node();
        const std::string text = platform::elementText(element);
        if (!isNumberText(text)) return bad(element, "of style \"" + std::string(element.parent().attribute("id").value()) + "\"", text);
    }
    return std::nullopt;
}
} // namespace

DataFileResult parseDataFile(std::string_view text, std::string_view path) {
    DataFileResult result;
    auto doc = std::make_shared<pugi::xml_document>();
    // The default parse drops comments and white-space-only text nodes.
    if (auto problem = platform::parseWholeXml(*doc, text, pugi::parse_default, pugi::encoding_utf8)) {
        result.error = "cannot parse \"" + std::string(path) + "\": " + problem->what + " at " +
                       lineAndColumn(text, problem->offset);
        result.file = std::string(path);
        result.problem = lineAndColumn(text, problem->offset) + ": " + problem->what;
        result.notWellFormed = true;
        return result;
    }
    if (auto number = badNumberOf(*doc)) {
        result.file = std::string(path);
        // pugixml's offset for an element points at its name, so one is subtracted to reach the
        // "<".
        result.badNumber = lineAndColumn(text, number->at.offset_debug() - 1) + ": " + number->what;
    }
    result.xml = std::move(doc);
    return result;
}

DataFileResult readDataFile(const platform::ContentFiles& files, std::string_view path) {
    std::string text;
    DataFileResult result;
    try {
        text = files.readText(path, kMaxDataFileBytes);
        result = parseDataFile(text, path);
    } catch (const platform::ContentFileError& e) {
        result.error = e.what();
        result.problem = e.what();
    }
    // parseDataFile knows only the content path, so the name is replaced by the real file's where
    // one resolves. Without a problem, file stays empty.
    if (!result.ok() || result.badNumber) {
        const auto onDisk = files.tryResolve(path);
        result.file = onDisk ? onDisk->string() : std::string(path);
    }
    return result;
}

std::string joinEnginePath(std::string_view folder, std::string_view relative) {
    if (folder.empty()) return std::string(relative);
    // "DATA/" and "DATA" joined with "a.xml" both give "DATA/a.xml".
    if (folder.back() == '/') return std::string(folder) + std::string(relative);
    return std::string(folder) + "/" + std::string(relative);
}

ModuleFolder moduleFolderOf(std::string_view moduleUrl) {
    ModuleFolder f;
    f.modulePath = tools::GlobalesFunctions::getDirectoryPathOfFile(moduleUrl);
    size_t slash = f.modulePath.rfind('/');
    // A path without a slash is itself the folder name.
    f.folderName = slash == std::string::npos ? f.modulePath : f.modulePath.substr(slash + 1);
    return f;
}

std::string pointerFilePath(std::string_view modulePath) { return joinEnginePath(modulePath, kPointerFileName); }

std::string dataFilePath(const ModuleFolder& folder, const pugi::xml_document* pointer) {
    if (pointer) {
        // A pointer file without `src` names nothing: the fallback name serves.
        std::string src = pointer->document_element().attribute("src").value();
        if (!src.empty()) return joinEnginePath(folder.modulePath, src);
    }
    // For "DATA/REC122/REC122_03" this gives "DATA/REC122/REC122_03/XML_REC122_03.xml".
    return joinEnginePath(folder.modulePath, "XML_" + folder.folderName + ".xml");
}

std::string moduleIdOf(const pugi::xml_document& doc) {
    return doc.select_node("/*/BackOffice/ModuleInfo/@id").attribute().value();
}

pugi::xml_node hostConfigElement(const pugi::xml_document& doc) { return doc.select_node("/*/Module/Config").node(); }

pugi::xml_node stylesTextesElement(const pugi::xml_document& doc) {
    // child() on a null node gives a null node again, so a missing Module needs no test of its
    // own.
    return doc.document_element().child("Module").child("StylesTextes");
}

pugi::xml_node languageElement(const pugi::xml_document& doc, const std::string& lang) {
    return doc.document_element().child("Module").child(lang.c_str());
}

std::vector<pugi::xml_node> mediaResources(const pugi::xml_document& doc) {
    std::vector<pugi::xml_node> out;
    for (const pugi::xpath_node& n : doc.select_nodes("/*/Resources/ResourcesZip/Resource")) out.push_back(n.node());
    return out;
}

std::string resolveResourceSrc(std::string_view src, std::string_view modulePath, bool isHost) {
    constexpr std::string_view rubrique = "RUBRIQUE/";
    constexpr std::string_view data = "DATA/";
    // With module path "DATA/REC122/REC122_03", "RUBRIQUE/a.movie" gives "DATA/REC122/a.movie".
    if (startsWith(src, rubrique)) return joinEnginePath(parentFolder(modulePath), src.substr(rubrique.size()));
    // From that same module, "DATA/b.movie" drops its prefix and is joined to "DATA", two levels
    // up. A host keeps the prefix and falls through to its own folder.
    if (!isHost && startsWith(src, data))
        return joinEnginePath(parentFolder(parentFolder(modulePath)), src.substr(data.size()));
    return joinEnginePath(modulePath, src);
}

std::string loadAnimPath(const std::optional<std::string>& loadAnim, std::string_view resourcePath,
                         std::string_view id, std::string_view hostModulePath) {
    using tools::GlobalesFunctions;
    const std::string idText(id);
    // An empty optional equals neither keyword, so an absent loadAnim reaches the default name
    // below.
    if (loadAnim == "MODULE")
        return withMovieExtension(joinEnginePath(GlobalesFunctions::getDirectoryPathOfFile(resourcePath),
                                                 "C_" + idText + "/C_" + idText));
    if (loadAnim == "RUBRIQUE") {
        std::string section =
            GlobalesFunctions::getDirectoryPathOfFile(GlobalesFunctions::getDirectoryPathOfFile(resourcePath));
        // "REC122_00" is cut to "REC122", giving "C_REC122.movie" in the section's folder. An id
        // shorter than six characters is used whole.
        return withMovieExtension(joinEnginePath(section, "_COMMUN/load_anim/C_" + idText.substr(0, 6)));
    }
    std::string name = loadAnim ? *loadAnim : "default_load_anim";
    return withMovieExtension(joinEnginePath(hostModulePath, "DATA/_COMMUN/load_anim_modules/" + name));
}

std::string loadBarPath(std::string_view hostModulePath) {
    return withMovieExtension(joinEnginePath(hostModulePath, "DATA/_COMMUN/load_bar/load_bar"));
}

std::string moduleFolderOfSource(std::string_view src) {
    const size_t slash = src.rfind('/');
    // Unlike parentFolder, this keeps the closing slash, the form moduleFolderOf takes for a
    // module URL.
    return slash == std::string_view::npos ? std::string() : std::string(src.substr(0, slash + 1));
}

} // namespace engine
