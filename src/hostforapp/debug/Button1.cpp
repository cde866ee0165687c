/*
 * Builds the button through its base, then keeps the rest label's field and the look, so that
 * setText can centre a new text.
 */
#include "hostforapp/debug/Button1.h"

namespace hostforapp {

std::shared_ptr<Button1> Button1::create(const Look& look) {
    auto b = std::make_shared<Button1>(Passkey{});
    b->build(look);
    b->_look = look;
    b->_textLabel = platform::as<platform::TextField>(b->upState()->getChildAt(0));
    return b;
}

void Button1::setText(const std::string& text) {
    if (!_textLabel) return;
    _textLabel->setText(text);
    centreLabel(*_textLabel, _look);
}

} // namespace hostforapp
