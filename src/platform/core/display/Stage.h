#pragma once
#include "platform/core/events/InputEvents.h"
#include "platform/core/display/Sprite.h"

#include <functional>
#include <string>

namespace platform {

class TextField;

namespace StageDisplayState {
constexpr const char* NORMAL = "normal";
constexpr const char* FULL_SCREEN = "fullScreen";
constexpr const char* FULL_SCREEN_INTERACTIVE = "fullScreenInteractive";
} // namespace StageDisplayState

namespace StageScaleMode {
constexpr const char* SHOW_ALL = "showAll";
constexpr const char* NO_SCALE = "noScale";
constexpr const char* EXACT_FIT = "exactFit";
constexpr const char* NO_BORDER = "noBorder";
} // namespace StageScaleMode

namespace StageQuality {
constexpr const char* LOW = "low";
constexpr const char* MEDIUM = "medium";
constexpr const char* HIGH = "high";
constexpr const char* BEST = "best";
} // namespace StageQuality

// The root of the display tree, and where pointer and key input enter.
class Stage : public DisplayObjectContainer {
public:
    Stage(int width = 800, int height = 600);

    double frameRate() const { return _frameRate; }
    void setFrameRate(double fps);
    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    // The size of the story area (set by the backend from the window).
    void setStageSize(int w, int h);
    const std::string& quality() const { return _quality; }
    // "low", "medium", "high", "best" (any case); others throw.
    void setQuality(const std::string& q);
    const std::string& displayState() const { return _displayState; }
    // Asks the backend; a refused request throws std::runtime_error.
    void setDisplayState(const std::string& state);
    const std::string& scaleMode() const { return _scaleMode; }
    void setScaleMode(const std::string& m) { _scaleMode = m; dispatchResize(); }
    const std::string& align() const { return _align; }
    void setAlign(const std::string& a) { _align = a; dispatchResize(); }
    std::shared_ptr<DisplayObject> focus() const { return _focus.lock(); }
    // Moves the focus: "focusOut" to what had it, then "focusIn" to `f`
    // (nothing when it does not change). A press on an input text field
    // gives it the focus; a press anywhere else takes the focus off.
    void setFocus(const std::shared_ptr<DisplayObject>& f);
    // Called as `o` leaves the display: the focus goes if it was `o` or below it.
    void noteLeavingStage(const DisplayObject& o);

    // The caret of the focused input field blinks on the stage's clock:
    // shown for CARET_BLINK_MS, then hidden as long. The focus coming, a key
    // and typed text show it again at once, so it holds steady while the
    // user types.
    static constexpr double CARET_BLINK_MS = 500;
    // The input field whose caret shows now: the focused one, on display,
    // in the shown half of its blink; null otherwise.
    std::shared_ptr<TextField> caretShown() const;
    // The clock the caret blinks on, in milliseconds (the runtime sets its
    // own); without one the caret shows steady.
    void setClock(std::function<double()> clock) { _clock = std::move(clock); }

    double mouseX() const { return _mouseX; }
    double mouseY() const { return _mouseY; }
    bool pointerDown() const { return _buttonDown; }

    // Input from the backend or a test, in story-area coordinates.
    void pointerPress(double x, double y, KeyModifiers mods = {});
    void pointerRelease(double x, double y, KeyModifiers mods = {});
    void pointerMove(double x, double y, KeyModifiers mods = {});
    // Returns true when the default action ran (or there was none to block).
    bool keyPress(unsigned keyCode, unsigned charCode = 0, KeyModifiers mods = {});
    void keyRelease(unsigned keyCode, unsigned charCode = 0, KeyModifiers mods = {});
    // Typed text for the focused input field. The field also takes
    // Backspace, Delete, the arrows, Home and End, and pastes the clipboard
    // on Ctrl+V, when no key-down listener prevents them.
    void textInput(const std::string& utf8);
    // Where a paste reads the clipboard (the backend sets it; none: nothing
    // is pasted).
    void setClipboardSource(std::function<std::string()> source) { _clipboard = std::move(source); }
    // Window activation (focus gained or lost).
    void activate(bool active);

    // The object under the pointer that takes it (the stage when none).
    std::shared_ptr<DisplayObject> pointerTarget(double x, double y);
    std::shared_ptr<DisplayObject> objectUnderPointer() const {
        return _entered.empty() ? nullptr : _entered.front().lock();
    }
    // True when the pointer rests over a sprite in button mode with the hand cursor.
    bool wantsHandCursor() const;
    // Finds again what lies under a pointer that has not moved (the tree may
    // have changed under it) and sends the roll-outs and roll-overs due. The
    // frame loop calls it once a frame; nothing happens before the first
    // pointer input.
    void recheckPointer();

    // What the back key does when no listener prevents it (the backend sets it).
    void setBackKeyDefault(std::function<void()> action) { _backDefault = std::move(action); }
    // Redraws the screen now rather than at the next frame (through the
    // device of the runtime that owns the stage, which sets the handler).
    void refresh() const {
        if (_refreshHandler) _refreshHandler();
    }
    void setRefreshHandler(std::function<void()> h) { _refreshHandler = std::move(h); }
    // Decides display-state changes; returns false to refuse.
    void setDisplayStateHandler(std::function<bool(const std::string&)> h) { _displayStateHandler = std::move(h); }

    std::shared_ptr<Stage> selfStage() { return std::static_pointer_cast<Stage>(shared_from_this()); }
    const char* className() const override { return "Stage"; }
    const Stage* asStage() const override { return this; }

private:
    // Moves the pointer to (x, y) and sends the roll events of what it left and
    // entered. Those handlers may change the tree under the pointer (a
    // button showing its over frame), so the object under it is looked for
    // again, a few times at most, until it holds still. Returns that object.
    DisplayObjectPtr settleOver(double x, double y, KeyModifiers mods);
    // One round of it; false when what the pointer is in has not changed.
    bool updateOver(double x, double y, KeyModifiers mods);
    void dispatchResize();
    void restartCaret() { _caretSince = _clock ? _clock() : 0; }

    double _frameRate = 24;
    int _width, _height;
    std::string _quality = StageQuality::HIGH;
    std::string _displayState = StageDisplayState::NORMAL;
    std::string _scaleMode = StageScaleMode::SHOW_ALL;
    std::string _align;
    std::weak_ptr<DisplayObject> _focus;
    // What the pointer has entered, the object under it first, up to the
    // stage, as it was when entered: an object taken off the display under
    // the pointer still counts as entered until the pointer is seen to leave it.
    // Empty until the first pointer input (it holds the stage at least after it).
    std::vector<std::weak_ptr<DisplayObject>> _entered;
    KeyModifiers _mods; // as last given with the pointer
    std::weak_ptr<DisplayObject> _pressed;
    double _mouseX = 0, _mouseY = 0;
    bool _buttonDown = false;
    std::function<void()> _backDefault;
    std::function<std::string()> _clipboard;
    std::function<bool(const std::string&)> _displayStateHandler;
    std::function<void()> _refreshHandler;
    std::function<double()> _clock;
    double _caretSince = 0; // when the caret was last shown afresh
};

using StagePtr = std::shared_ptr<Stage>;

} // namespace platform
