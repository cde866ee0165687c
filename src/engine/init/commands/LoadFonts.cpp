/*
 * Walks the style store's font names one at a time: next() posts the read of the current font, and
 * the posted task calls next() again whether or not loadFont succeeded, so a bad file does not end
 * the walk. The task holds the command weakly, so the caller must keep it alive until the
 * callback.
 */
#include "engine/init/commands/LoadFonts.h"

#include "engine/Context.h"
#include "engine/config/Config.h"
#include "engine/config/DataFiles.h"
#include "engine/managers/StyleManager.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "platform/render/FontDescription.h"

namespace engine {

// Dropping "/" and "." keeps the resulting path inside the fonts folder. Different names can share
// a file, as "A B" and "AB" do, and a name with no kept character gives an empty string.
std::string LoadFonts::cleanFontName(std::string_view name) {
    std::string out;
    for (char c : name) {
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (kept) out += c;
    }
    return out;
}

std::string LoadFonts::fontFilePath(std::string_view modulePath, std::string_view fontName) {
    return joinEnginePath(modulePath, "fonts/" + cleanFontName(fontName) + std::string(kFontExtension));
}

void LoadFonts::execute(Callback callback, const std::shared_ptr<Config>& config) {
    _callback = std::move(callback);
    _config = config;
    platform::trace("FONTES");
    fonts_list = config->styleManager ? config->styleManager->fonts() : std::vector<std::string>{};
    // next() increments before reading: with two fonts the index goes 0, 1, and 2 ends the walk.
    fontIndex = -1;
    next();
}

void LoadFonts::next() {
    ++fontIndex;
    if (fontIndex >= static_cast<int>(fonts_list.size())) {
        // The callback may destroy this command, so it is moved to a local, _config is released
        // first, and no member is used after the call.
        auto callback = std::move(_callback);
        _callback = nullptr;
        _config.reset();
        if (callback) callback();
        return;
    }
    const std::string name = fonts_list[static_cast<size_t>(fontIndex)];
    platform::trace(cleanFontName(name));
    // One file at a time, each read on a later turn of the frame loop.
    std::weak_ptr<LoadFonts> weak = self<LoadFonts>();
    _config->context->runtime().post([weak, name] {
        auto command = weak.lock();
        if (!command || !command->_config) return;
        std::string error;
        if (command->loadFont(name, error)) {
            platform::trace("completeHandler: " + platform::Event(platform::Event::COMPLETE).toString());
        } else {
            platform::trace("ioErrorHandler: " +
                            platform::ErrorEvent(platform::ErrorEvent::IO_ERROR, error).toString());
        }
        command->next();
    });
}

bool LoadFonts::loadFont(const std::string& fontName, std::string& error) const {
    const std::string path = fontFilePath(_config->modulePath, fontName);
    try {
        // A missing or oversized file is refused with a ContentFileError naming it.
        platform::Runtime& runtime = _config->context->runtime();
        auto bytes = runtime.files().readBytes(path, kMaxFontFileBytes);
        platform::FontDescription description =
            platform::parseFontDescription(std::string(bytes.begin(), bytes.end()), path);
        // The file found under a font's name serves that name.
        description.name = fontName;
        // A well-formed description still fails when its family is refused; the walk then traces
        // the error and goes on.
        if (!runtime.services().fonts().registerFont(description)) {
            error = "font file \"" + path + "\": family \"" + description.family + "\" is not installed";
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

} // namespace engine
