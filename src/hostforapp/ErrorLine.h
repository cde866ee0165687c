#pragma once
#include "platform/core/display/Sprite.h"
#include "platform/core/display/TextField.h"

#include <memory>
#include <string>

namespace hostforapp {

// One line of text across the top of the story area that tells the user
// what went wrong (a module that could not open), over everything and deaf
// to the pointer. Hidden until `show`.
class ErrorLine : public platform::Sprite {
    struct Passkey {};

public:
    static constexpr double HEIGHT = 20;
    static constexpr double SIZE = 13;
    static constexpr double MIN_SIZE = 8;

    static std::shared_ptr<ErrorLine> create(double width);
    explicit ErrorLine(Passkey) {}

    // The text on one line (its line breaks become spaces); shown.
    void show(const std::string& text);
    void hide() { setVisible(false); }
    const std::string& text() const { return _field->text(); }

    const char* className() const override { return "ErrorLine"; }

private:
    std::shared_ptr<platform::TextField> _field = std::make_shared<platform::TextField>();
};

} // namespace hostforapp
