/*
 * Forwards close, refresh and visibility to the widget, locked anew for each call; once the widget
 * is gone, the calls do nothing and visible reads false.
 */
#include "launcher/PadExtern.h"

namespace launcher {

PadExtern::PadExtern(const platform::ObjectPtr& widget) : _widget(std::dynamic_pointer_cast<IPad>(widget)) {}

void PadExtern::close() {
    if (auto w = _widget.lock()) w->close();
}

void PadExtern::refresh() {
    if (auto w = _widget.lock(); w && w->offersRefresh()) w->refresh();
}

bool PadExtern::visible() const {
    auto w = _widget.lock();
    return w && w->visible();
}

void PadExtern::setVisible(bool visible) {
    if (auto w = _widget.lock()) w->setVisible(visible);
}

} // namespace launcher
