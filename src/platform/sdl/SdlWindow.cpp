#include "platform/sdl/SdlWindow.h"

#include "platform/core/display/TextField.h"
#include "platform/core/runtime/Trace.h"
#include "platform/sdl/QuietStderr.h"
#include "platform/sdl/SdlKeys.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {
CursorKind autoCursor(const Stage& stage) {
    if (stage.wantsHandCursor()) return CursorKind::Hand;
    auto field = std::dynamic_pointer_cast<TextField>(stage.objectUnderPointer());
    if (field && (field->type() == TextField::Type::Input || field->selectable())) return CursorKind::IBeam;
    return CursorKind::Arrow;
}
} // namespace

SdlWindow::SdlWindow(Runtime& runtime, WindowOptions options) : _runtime(runtime), _options(std::move(options)) {
    // Touch is handled as touch: no mouse events made up from it.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The story is drawn with cairo on the CPU; the renderer only copies (and
    // scales) that picture into the window. SDL's software renderer does so
    // into the window's own framebuffer, without the OpenGL context that
    // would cost some 90 MB of resident memory on Mesa's software
    // rasteriser (a machine without a graphics card, Xvfb). SDL_RENDER_DRIVER
    // in the environment still picks another renderer.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    {
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    }
    // Without a display SDL falls back to its drivers that show nothing: a
    // window there is no window, unless asked for by name (the tests do).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot open a window: no display");
    }
    const StagePtr& stage = _runtime.stage();
    int w = _options.width > 0 ? _options.width : stage->stageWidth();
    int h = _options.height > 0 ? _options.height : stage->stageHeight();
    // A story area larger than the screen (a device profile's) is shown scaled down.
    SDL_Rect usable;
    if (_options.width <= 0 && _options.height <= 0 && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 &&
        usable.h > 0 && (w > usable.w || h > usable.h)) {
        double fit = std::min(double(usable.w) / w, double(usable.h) / h);
        w = std::max(1, int(w * fit));
        h = std::max(1, int(h * fit));
    }
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | (_options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (_window) {
        _renderer = SDL_CreateRenderer(_window, -1, 0);
        if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!_window || !_renderer) {
        std::string reason = SDL_GetError();
        if (_window) SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot open a window: " + reason);
    }
    SDL_StartTextInput();

    _device = std::make_shared<SdlDevice>(_window, [this] { quit(); }, [this] { present(); });
    _runtime.setDevice(_device);
    _runtime.setRenderHook([this] { _frameDue = true; });
    // Time budgets read real time, which moves while a frame runs.
    _start = std::chrono::steady_clock::now();
    _offset = _runtime.now();
    _scaleMode = stage->scaleMode();
    _align = stage->align();
    _runtime.setClockSource([this] { return std::max(realNow(), _runtime.now()); });
    stage->setDisplayStateHandler([this](const std::string& s) { return setDisplayState(s); });
    // The back key (Escape, the Android back key) has no default action on
    // the desktop: what it does is the story's (the launcher leaves full
    // screen with it).
    // Ctrl+V in an input field pastes the system's clipboard.
    stage->setClipboardSource([] {
        std::string text;
        if (char* clip = SDL_GetClipboardText()) {
            text = clip;
            SDL_free(clip);
        }
        return text;
    });
    updateViewport();
}

SdlWindow::~SdlWindow() {
    // The runtime outlives its window (the backend goes first).
    const StagePtr& stage = _runtime.stage();
    stage->setDisplayStateHandler(nullptr);
    stage->setClipboardSource(nullptr);
    _runtime.setRenderHook(nullptr);
    _runtime.setClockSource(nullptr);
    _runtime.setDevice(std::make_shared<HeadlessDevice>());
    _device->detach();
    SDL_StopTextInput();
    if (_texture) SDL_DestroyTexture(_texture);
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlWindow::setDisplayState(const std::string& state) {
    Uint32 flags = state == StageDisplayState::NORMAL ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(_window, flags) != 0) {
        trace("display state", state, "refused:", SDL_GetError());
        return false;
    }
    updateViewport();
    return true;
}

void SdlWindow::updateViewport() {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(_window, &ww, &wh);
    const StagePtr& stage = _runtime.stage();
    _viewport = fitStory(stage->stageWidth(), stage->stageHeight(), ww, wh, stage->scaleMode(), stage->align());
    _showDue = true;
}

std::optional<Rect> SdlWindow::screenRect(const Rect& r) const {
    if (_minimised) return std::nullopt;
    int wx = 0, wy = 0;
    SDL_GetWindowPosition(_window, &wx, &wy);
    return Rect{wx + _viewport.x + r.x * _viewport.scaleX, wy + _viewport.y + r.y * _viewport.scaleY,
                r.width * _viewport.scaleX, r.height * _viewport.scaleY};
}

void SdlWindow::setActive(bool active) {
    if (active == _active) return;
    _active = active;
    _runtime.stage()->activate(active);
}

void SdlWindow::handle(const SDL_Event& e) {
    const StagePtr& stage = _runtime.stage();
    switch (e.type) {
    case SDL_QUIT: quit(); break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true); break;
        case SDL_WINDOWEVENT_RESTORED:
            _minimised = false;
            _showDue = true;
            setActive(true);
            break;
        case SDL_WINDOWEVENT_MAXIMIZED:
            _minimised = false;
            _showDue = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST: setActive(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            _minimised = true;
            setActive(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: updateViewport(); break;
        case SDL_WINDOWEVENT_LEAVE: {
            Event leave(Event::MOUSE_LEAVE);
            stage->dispatchEvent(leave);
            break;
        }
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED: _showDue = true; break;
        case SDL_WINDOWEVENT_CLOSE: quit(); break;
        default: break;
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND: setActive(false); break;
    case SDL_APP_DIDENTERFOREGROUND: setActive(true); break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) {
            Point p = storyPoint(e.motion.x, e.motion.y);
            stage->pointerMove(p.x, p.y, modifiersOf(Uint16(SDL_GetModState())));
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
            Point p = storyPoint(e.button.x, e.button.y);
            auto mods = modifiersOf(Uint16(SDL_GetModState()));
            if (e.type == SDL_MOUSEBUTTONDOWN)
                stage->pointerPress(p.x, p.y, mods);
            else
                stage->pointerRelease(p.x, p.y, mods);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // One finger is the pointer; the others are ignored.
        if (e.type == SDL_FINGERDOWN && !_finger) _finger = e.tfinger.fingerId;
        if (!_finger || *_finger != e.tfinger.fingerId) break;
        int ww = 0, wh = 0;
        SDL_GetWindowSize(_window, &ww, &wh);
        Point p = storyPoint(e.tfinger.x * ww, e.tfinger.y * wh);
        if (e.type == SDL_FINGERDOWN) {
            stage->pointerPress(p.x, p.y);
        } else if (e.type == SDL_FINGERMOTION) {
            stage->pointerMove(p.x, p.y);
        } else {
            stage->pointerRelease(p.x, p.y);
            _finger.reset();
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        unsigned code = keyCodeOf(e.key.keysym.sym);
        if (!code) break;
        unsigned ch = code == Keyboard::BACK ? 0 : charCodeOf(e.key.keysym.sym, e.key.keysym.mod);
        auto mods = modifiersOf(e.key.keysym.mod);
        if (e.type == SDL_KEYDOWN)
            stage->keyPress(code, ch, mods);
        else
            stage->keyRelease(code, ch, mods);
        break;
    }
    case SDL_TEXTINPUT: stage->textInput(e.text.text); break;
    default: break;
    }
}

void SdlWindow::present() {
    _frameDue = false;
    // A minimised or hidden window shows nothing: nothing is drawn for it.
    if (_minimised || (SDL_GetWindowFlags(_window) & SDL_WINDOW_HIDDEN)) return;
    const StagePtr& stage = _runtime.stage();
    int sw = stage->stageWidth(), sh = stage->stageHeight();
    if (!_canvas || _canvas->width() != sw || _canvas->height() != sh) {
        _canvas.emplace(_runtime, sw, sh);
        if (_texture) SDL_DestroyTexture(_texture);
        // cairo's ARGB32 is SDL's ARGB8888: one native-endian word per pixel.
        _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, sw, sh);
        _hasPicture = false;
        updateViewport();
    }
    // A frame that draws what the window shows already is neither drawn nor shown again.
    const bool drawn = _canvas->renderIfChanged(*stage);
    if (!_texture || (!drawn && !_showDue)) return;
    if (drawn) {
        SDL_UpdateTexture(_texture, nullptr, _canvas->data(), _canvas->stride());
        _hasPicture = true;
    }
    // Until the story draws, the window stays as it opened.
    if (!_hasPicture) return;
    _showDue = false;
    // The viewport is in window units; the renderer may have more pixels.
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(_window, &ww, &wh);
    SDL_GetRendererOutputSize(_renderer, &ow, &oh);
    double fx = double(ow) / std::max(1, ww), fy = double(oh) / std::max(1, wh);
    Rect r = _viewport.storyRect(sw, sh);
    SDL_Rect dst{int(std::lround(r.x * fx)), int(std::lround(r.y * fy)), int(std::lround(r.width * fx)),
                 int(std::lround(r.height * fy))};
    // At its own size the picture is copied as it is: no filtering to pay for.
    const bool ownSize = dst.w == sw && dst.h == sh;
    SDL_SetTextureScaleMode(_texture, ownSize ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // The black bands around the story, when it leaves any.
    if (dst.x > 0 || dst.y > 0 || dst.x + dst.w < ow || dst.y + dst.h < oh) {
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
    }
    SDL_RenderCopy(_renderer, _texture, nullptr, &dst);
    SDL_RenderPresent(_renderer);
    ++_presented;
}

unsigned long SdlWindow::x11Window() const {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(_window, &info) && info.subsystem == SDL_SYSWM_X11) return info.info.x11.window;
#endif
    return 0;
}

double SdlWindow::realNow() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count() + _offset;
}

bool SdlWindow::playUntil(double ms) {
    double real = realNow();
    while (true) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
        if (_quit) return false;
        real = realNow();
        if (real >= ms) break;
        if (_frameDue || _showDue) present();
        SDL_WaitEventTimeout(nullptr, int(std::clamp(ms - real, 1.0, 100.0)));
    }
    // After a stall the clock skips ahead rather than play more than a few
    // frames at once.
    const double limit = ms + _options.maxCatchUpFrames * _runtime.frameInterval();
    if (real > limit) _offset -= real - limit;
    _runtime.advanceTo(ms);

    const StagePtr& stage = _runtime.stage();
    if (stage->scaleMode() != _scaleMode || stage->align() != _align) {
        _scaleMode = stage->scaleMode();
        _align = stage->align();
        updateViewport();
    }
    if (_frameDue || _showDue) present();
    _device->updateAutoCursor(autoCursor(*stage));
    return !_quit;
}

long long SdlWindow::run(long long maxFrames) {
    const long long firstFrame = _runtime.frameCount();
    while (maxFrames <= 0 || _runtime.frameCount() - firstFrame < maxFrames)
        if (!playUntil(_runtime.nextFrameTime())) break;
    return _runtime.frameCount() - firstFrame;
}

} // namespace platform
