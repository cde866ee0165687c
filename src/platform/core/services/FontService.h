#pragma once
#include <string>
#include <vector>

namespace platform {

class ContentFiles;

// What a font description file says: the family name the data files use and
// the installed free family that draws it (format in docs/fonts.md).
struct FontDescription {
    std::string name;
    std::string family;
    // The Debian package that installs the family (documentation only).
    std::string package;
};

// The fonts that text fields with embedded fonts may draw with, by the names
// the data files use. The runtime holds one (RuntimeServices::fonts): the
// null registry until the driver wires the renderer's.
class FontService {
public:
    virtual ~FontService() = default;

    // Reads every "*.font" file of a content folder (none when the folder is
    // missing); returns how many. A bad file throws an error naming it.
    virtual int loadDescriptions(const ContentFiles& files, const std::string& folder = "fonts") = 0;
    virtual void addDescription(const FontDescription& description) = 0;
    virtual bool hasDescription(const std::string& name) const = 0;
    virtual std::vector<std::string> describedFonts() const = 0;

    // Makes a font usable by its name: through its description, or directly
    // when the name is itself an installed family. False (and a trace line)
    // when neither gives an installed family.
    virtual bool registerFont(const std::string& name) = 0;
    // Adds the description, then registers its name.
    virtual bool registerFont(const FontDescription& description) = 0;
    // Names are compared exactly, case included.
    virtual bool isRegistered(const std::string& name) const = 0;
    virtual std::vector<std::string> registeredFonts() const = 0;
};

// No fonts to draw with: descriptions are neither read nor kept, and no
// name can be registered (the null renderer draws nothing anyway).
class NullFontService : public FontService {
public:
    int loadDescriptions(const ContentFiles&, const std::string&) override { return 0; }
    void addDescription(const FontDescription&) override {}
    bool hasDescription(const std::string&) const override { return false; }
    std::vector<std::string> describedFonts() const override { return {}; }
    bool registerFont(const std::string&) override { return false; }
    bool registerFont(const FontDescription&) override { return false; }
    bool isRegistered(const std::string&) const override { return false; }
    std::vector<std::string> registeredFonts() const override { return {}; }
};

} // namespace platform
