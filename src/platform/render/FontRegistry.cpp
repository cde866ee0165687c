#include "platform/render/FontRegistry.h"

#include "platform/core/runtime/ContentFiles.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "platform/render/HtmlMarkup.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace platform {

FontRegistry::FontRegistry() = default;

FcConfig* FontRegistry::config() {
    if (_config) return _config;
    // Loaded at the first use: reading the system's font caches costs a
    // millisecond or more, which a runtime that never lays text out (a
    // module's start-up without styles, a test) need not pay.
    _config = FcInitLoadConfigAndFonts();
    if (!_config) throw std::runtime_error("fontconfig: cannot load its configuration");
    // Rescanning would rebuild the configuration and lose the fonts and
    // aliases added here.
    FcConfigSetRescanInterval(_config, 0);
    return _config;
}

// The pango contexts made on the font map (the text renderer's) are gone by
// now: the renderer holds the registry, not the other way round.
FontRegistry::~FontRegistry() {
    if (_fontMap) g_object_unref(_fontMap);
    if (_config) FcConfigDestroy(_config);
}

int FontRegistry::loadDescriptions(const ContentFiles& files, const std::string& folder) {
    auto dir = files.tryResolve(folder);
    std::error_code ec;
    if (!dir || !std::filesystem::is_directory(*dir, ec)) return 0;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(*dir, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".font") continue;
        if (names.size() == kMaxFontDescriptions)
            throw FontDescriptionError("font descriptions: the folder \"" + folder + "\" holds more than " +
                                       std::to_string(kMaxFontDescriptions));
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    for (const auto& n : names) {
        std::string path = folder + "/" + n;
        addDescription(parseFontDescription(files.readText(path, kMaxFontDescriptionBytes), path));
    }
    return static_cast<int>(names.size());
}

void FontRegistry::addDescription(const FontDescription& description) {
    _descriptions[description.name] = description;
}

bool FontRegistry::registerFont(const std::string& name) {
    if (isRegistered(name)) return true;
    auto d = _descriptions.find(name);
    std::string family = d != _descriptions.end() ? d->second.family : name;

    std::vector<std::string> fontFiles;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, static_cast<char*>(nullptr));
    if (FcFontSet* set = FcFontList(config(), pattern, objects)) {
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                fontFiles.emplace_back(reinterpret_cast<const char*>(file));
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    if (fontFiles.empty()) {
        trace("font", name, "not registered: family", family, "is not installed");
        return false;
    }
    for (const auto& f : fontFiles) FcConfigAppFontAddFile(_config, reinterpret_cast<const FcChar8*>(f.c_str()));
    if (name != family) {
        // The data files' name stands for the free family.
        std::string rule = "<?xml version=\"1.0\"?><fontconfig><match target=\"pattern\">"
                           "<test name=\"family\" qual=\"any\"><string>" +
                           escapeMarkup(name) +
                           "</string></test><edit name=\"family\" mode=\"assign\" binding=\"strong\"><string>" +
                           escapeMarkup(family) + "</string></edit></match></fontconfig>";
        if (!FcConfigParseAndLoadFromMemory(_config, reinterpret_cast<const FcChar8*>(rule.c_str()), FcTrue)) {
            trace("font", name, "not registered: fontconfig refused the alias to", family);
            return false;
        }
    }
    _registered[name] = family;
    ++_generation;
    return true;
}

bool FontRegistry::registerFont(const FontDescription& description) {
    addDescription(description);
    return registerFont(description.name);
}

std::vector<std::string> FontRegistry::describedFonts() const {
    std::vector<std::string> out;
    for (const auto& [name, description] : _descriptions) out.push_back(name);
    return out;
}

std::vector<std::string> FontRegistry::registeredFonts() const {
    std::vector<std::string> out;
    for (const auto& [name, family] : _registered) out.push_back(name);
    return out;
}

std::string FontRegistry::deviceFamily(const std::string& name) {
    if (name == "_sans") return "sans-serif";
    if (name == "_serif") return "serif";
    if (name == "_typewriter") return "monospace";
    return name;
}

PangoFontMap* FontRegistry::fontMap() {
    if (!_fontMap || _fontMapGeneration != _generation) {
        // A fresh map forgets what the old one matched before the change.
        if (_fontMap) g_object_unref(_fontMap);
        _fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        if (!_fontMap) throw std::runtime_error("pango: no font map for fontconfig fonts");
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(_fontMap), config());
        _fontMapGeneration = _generation;
    }
    return _fontMap;
}

} // namespace platform

// g++ says __SANITIZE_ADDRESS__; clang 14 (the fuzz build) only answers __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VERBEL_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(VERBEL_ADDRESS_SANITIZER)
// Pango 1.50 drops fontconfig patterns it matched on its font-loading thread
// (a leak inside the library); the leak checker is told to ignore them so it
// keeps reporting ours. Weak, so that a program may give its own list
// (which should then name fontconfig too).
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
