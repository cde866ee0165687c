/*
 * Offers desktop services through SDL: the mouse cursor, opening addresses, message boxes, screen
 * and locale queries and the screen saver, with refresh and exit passed on to callbacks. Cursor
 * changes end in show, while _kind and _named remember what was asked for, so that
 * updateAutoCursor does not override an explicit choice. _shown only borrows a cursor owned by
 * _system or _colour. detach has to run while SDL's video is up; after it, cursor calls and both
 * callbacks do nothing.
 */
#include "platform/sdl/SdlDevice.h"

#include "platform/core/runtime/Trace.h"
#include "platform/core/services/WebViewNavigation.h"

#include <algorithm>
#include <cctype>

namespace platform {

bool isOpenableAddress(const std::string& url) {
    if (url.empty() || url.size() > 4096) return false;
    // Refuses spaces, control characters and DEL. The unsigned type matters: as negative chars,
    // bytes above 0x7F would pass for control characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    const std::string scheme = WebViewNavigation::schemeOf(url);
    // Local files are no address of the story's: they would open whatever lies there.
    return !scheme.empty() && scheme != "file";
}

namespace {
// What a trace says of an address: its scheme only, since the rest may
// carry what the user typed, and a scheme of a sensible length.
std::string tracedScheme(const std::string& url) {
    constexpr std::size_t kLongest = 32;
    const std::string scheme = WebViewNavigation::schemeOf(url);
    return scheme.empty() || scheme.size() > kLongest ? "(no scheme)" : scheme;
}
} // namespace

SdlDevice::SdlDevice(SDL_Window* window, std::function<void()> exit, std::function<void()> refresh)
    : _window(window), _exit(std::move(exit)), _refresh(std::move(refresh)) {}

SdlDevice::~SdlDevice() { detach(); }

void SdlDevice::detach() {
    // Cursors go while SDL's video is still up: it frees what is left itself.
    if (_window) {
        // SDL returns to its default cursor before the owned ones are freed, and a hidden cursor
        // is made visible again.
        if (_shown) SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_ShowCursor(SDL_ENABLE);
        _system.clear();
        _colour.clear();
    }
    _shown = nullptr;
    // With the window null, a second call, such as the destructor's after an explicit detach,
    // skips the SDL part.
    _window = nullptr;
    _exit = nullptr;
    _refresh = nullptr;
}

SDL_Cursor* SdlDevice::systemCursor(SDL_SystemCursor id) {
    if (!_window) return nullptr;
    // Each system cursor is made on first use and kept. If SDL cannot make it, the slot stays
    // empty and the next request tries again.
    auto& slot = _system[int(id)];
    if (!slot) slot.reset(SDL_CreateSystemCursor(id));
    return slot.get();
}

void SdlDevice::show(SDL_Cursor* cursor, bool visible) {
    if (!_window) return;
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    // A null cursor changes only the visibility, and the cursor already shown is not set again.
    if (cursor && cursor != _shown) {
        SDL_SetCursor(cursor);
        _shown = cursor;
    }
}

void SdlDevice::setCursor(CursorKind kind) {
    _kind = kind;
    // Any kind set here ends a named cursor, so setting Auto hands control back to
    // updateAutoCursor.
    _named.clear();
    switch (kind) {
    case CursorKind::Auto:
    case CursorKind::Arrow: show(systemCursor(SDL_SYSTEM_CURSOR_ARROW), true); break;
    case CursorKind::Hand: show(systemCursor(SDL_SYSTEM_CURSOR_HAND), true); break;
    case CursorKind::IBeam: show(systemCursor(SDL_SYSTEM_CURSOR_IBEAM), true); break;
    case CursorKind::Hidden: show(nullptr, false); break;
    }
}

void SdlDevice::updateAutoCursor(CursorKind wanted) {
    // Both tests are needed: setNamedCursor leaves _kind alone, so it may still be Auto while a
    // named cursor shows.
    if (_kind != CursorKind::Auto || !_named.empty()) return;
    SDL_SystemCursor id = wanted == CursorKind::Hand    ? SDL_SYSTEM_CURSOR_HAND
                          : wanted == CursorKind::IBeam ? SDL_SYSTEM_CURSOR_IBEAM
                                                        : SDL_SYSTEM_CURSOR_ARROW;
    show(systemCursor(id), true);
}

void SdlDevice::registerCursor(const std::string& name, const std::vector<BitmapDataPtr>& frames, Point hotSpot) {
    // SDL cursors do not animate: the first frame stands for them all.
    if (!_window || frames.empty() || !frames.front() || frames.front()->isDisposed()) return;
    const BitmapData& bd = *frames.front();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, bd.width(), bd.height(), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    // SDL wants straight alpha; bitmap data is premultiplied.
    for (int y = 0; y < bd.height(); ++y) {
        // Rows are found by pitch, which may be larger than the width in bytes.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < bd.width(); ++x) row[x] = bd.getPixel32(x, y);
    }
    // SDL refuses a hot spot outside the picture: in one 32 pixels wide, an x of 40 becomes 31.
    int hx = std::clamp(int(hotSpot.x), 0, bd.width() - 1), hy = std::clamp(int(hotSpot.y), 0, bd.height() - 1);
    CursorPtr cursor(SDL_CreateColorCursor(surface, hx, hy));
    // The cursor has its own copy of the picture, so the surface can go whether or not the cursor
    // was made.
    SDL_FreeSurface(surface);
    if (!cursor) {
        trace("cursor", name, "cannot be made:", SDL_GetError());
        return;
    }
    // The assignment below frees any cursor registered earlier under this name. _shown must forget
    // it first, or it would dangle and could match a later cursor at the same address.
    if (_shown == _colour[name].get()) _shown = nullptr;
    _colour[name] = std::move(cursor);
}

bool SdlDevice::setNamedCursor(const std::string& name) {
    auto it = _colour.find(name);
    if (it == _colour.end() || !it->second) return false;
    _named = name;
    show(it->second.get(), true);
    return true;
}

bool SdlDevice::openURL(const std::string& url) {
    const std::string scheme = tracedScheme(url);
    if (!isOpenableAddress(url)) {
        trace("openURL refused:", scheme);
        return false;
    }
    // Reports success without opening anything; since this follows the check above, an unsuitable
    // address still returns false.
    if (_opensNothing) {
        trace("openURL:", scheme, "(not opened)");
        return true;
    }
    trace("openURL:", scheme);
    return SDL_OpenURL(url.c_str()) == 0;
}

void SdlDevice::messageBox(const std::string& title, const std::string& text) {
    // If the box cannot be shown, its text goes to the trace instead.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), _window) != 0)
        trace("message", title + ":", text);
}

ScreenInfo SdlDevice::screen() const {
    ScreenInfo info;
    // Without a window, or when SDL cannot tell its display, the first display is used. Values
    // whose query fails keep the defaults of ScreenInfo.
    int display = _window ? SDL_GetWindowDisplayIndex(_window) : 0;
    if (display < 0) display = 0;
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0) {
        info.width = mode.w;
        info.height = mode.h;
    }
    float ddpi = 0;
    if (SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) info.dpi = ddpi;
    return info;
}

std::string SdlDevice::preferredLocale() const {
    std::string language = "en";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The list comes in order of preference, so the first entry decides. Only its language is
        // taken, not its country, and it is copied before the list is freed.
        if (locales[0].language && *locales[0].language) language = locales[0].language;
        SDL_free(locales);
    }
    return language;
}

void SdlDevice::keepAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void SdlDevice::refresh() {
    if (_refresh) _refresh();
}

void SdlDevice::requestExit() {
    if (_exit) _exit();
}

} // namespace platform
