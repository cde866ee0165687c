#pragma once
#include "platform/core/events/Event.h"

#include <string>

namespace app {

// What a screen or popup asks of the shell. Bubbles; cannot be cancelled.
class ScreenEvent : public platform::Event {
public:
    // Show the screen `screen`.
    static constexpr const char* CHANGE_SCREEN = "changeScreen";
    // Show the popup `screen`.
    static constexpr const char* SHOW_POPUP = "showPopup";
    // Close the popup (`screen` empty).
    static constexpr const char* HIDE_POPUP = "hidePopup";

    explicit ScreenEvent(std::string type, std::string screen = "");

    const std::string& screen() const { return _screen; }

    std::shared_ptr<platform::Event> clone() const override;
    std::string toString() const override;

private:
    std::string _screen;
};

} // namespace app
