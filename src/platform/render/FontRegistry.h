#pragma once
#include "platform/render/FontDescription.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

typedef struct _PangoFontMap PangoFontMap;
typedef struct _FcConfig FcConfig;

namespace platform {

class ContentFiles;
class Runtime;

// The fonts that text fields with embedded fonts may draw with. A font is
// registered by the name the data files use; its description maps that name
// to an installed free family, whose files are added to fontconfig with an
// alias so the original name resolves to them. Each registry has its own
// fontconfig configuration and pango font map: one runtime's fonts and
// aliases are not seen by another.
class FontRegistry : public FontService {
public:
    FontRegistry();
    ~FontRegistry();
    FontRegistry(const FontRegistry&) = delete;
    FontRegistry& operator=(const FontRegistry&) = delete;

    // Reads every "*.font" file of a content folder (none when the folder is
    // missing); returns how many. A bad or oversized file, or a folder of more
    // than kMaxFontDescriptions, throws an error naming it.
    int loadDescriptions(const ContentFiles& files, const std::string& folder = "fonts") override;
    void addDescription(const FontDescription& description) override;
    bool hasDescription(const std::string& name) const override { return _descriptions.count(name) != 0; }
    std::vector<std::string> describedFonts() const override;

    // Makes a font usable by its name: through its description, or directly
    // when the name is itself an installed family. False (and a trace line)
    // when neither gives an installed family.
    bool registerFont(const std::string& name) override;
    // Adds the description, then registers its name.
    bool registerFont(const FontDescription& description) override;
    // Names are compared exactly, case included.
    bool isRegistered(const std::string& name) const override { return _registered.count(name) != 0; }
    std::vector<std::string> registeredFonts() const override;

    // The family asked of fontconfig for a font name: the generic device
    // names ("_sans", "_serif", "_typewriter") become fontconfig's generic
    // families; any other name is kept (registered names resolve by alias).
    static std::string deviceFamily(const std::string& name);

    // The pango font map over this registry's fonts; replaced after each
    // registration (see generation()). Owned by the registry.
    PangoFontMap* fontMap();
    // Grows whenever the set of usable fonts changes, so layouts can be redone.
    std::uint64_t generation() const { return _generation; }

private:
    // This registry's fontconfig configuration, loaded at the first call.
    FcConfig* config();

    FcConfig* _config = nullptr;
    PangoFontMap* _fontMap = nullptr;
    std::uint64_t _fontMapGeneration = 0;
    std::uint64_t _generation = 1;
    std::map<std::string, FontDescription> _descriptions;
    std::map<std::string, std::string> _registered; // name -> family
};

} // namespace platform
