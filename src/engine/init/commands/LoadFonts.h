#pragma once
#include "engine/init/commands/AbstractCommand.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Loads, one after another, the font description files of the fonts the
// text styles name (the style store's font list), each from the module's
// "fonts" folder, and registers their fonts; then calls back. A file that
// cannot be read or parsed is traced and skipped. With no font it calls back
// before execute returns.
class LoadFonts : public AbstractCommand {
public:
    // Larger description files are refused (a description is a few lines).
    static constexpr std::uintmax_t kMaxFontFileBytes = 64 * 1024;
    static constexpr std::string_view kFontExtension = ".font";

    LoadFonts() { label = "LoadFonts"; }
    void execute(Callback callback = nullptr, const std::shared_ptr<Config>& config = nullptr) override;

    // The font name without white space, then without every character but
    // A-Z, a-z, 0-9 and "_" ("Comic Sans MS" gives "ComicSansMS").
    static std::string cleanFontName(std::string_view name);
    // modulePath + "/fonts/" + the cleaned name + ".font".
    static std::string fontFilePath(std::string_view modulePath, std::string_view fontName);

    int fontIndex = -1;
    std::vector<std::string> fonts_list;

private:
    void next();
    // Reads and registers one font; false with `error` set when the file
    // cannot be read or is no font description.
    bool loadFont(const std::string& fontName, std::string& error) const;

    std::shared_ptr<Config> _config;
};

} // namespace engine
