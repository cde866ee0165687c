#pragma once
#include "platform/core/display/TextField.h"
#include "tools/debug/Button1.h"

#include <memory>
#include <string>

namespace hostforapp {

// The host package's debug button: the engine's bevelled push button whose
// rest label can be changed afterwards.
class Button1 : public tools::Button1 {
public:
    static std::shared_ptr<Button1> create(const Look& look);
    explicit Button1(Passkey key) : tools::Button1(key) {}

    // The push button and the text field of its rest state.
    const std::shared_ptr<platform::Sprite>& pushButton() const { return button(); }
    const std::shared_ptr<platform::TextField>& textLabel() const { return _textLabel; }
    // Replaces the rest state's label (so the hit area's) only; the
    // pointer-over and pressed states keep the label they were built with.
    void setText(const std::string& text);

    const char* className() const override { return "hostforapp::Button1"; }

private:
    Look _look;
    std::shared_ptr<platform::TextField> _textLabel;
};

} // namespace hostforapp
