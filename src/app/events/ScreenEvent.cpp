/*
 * Carries a screen name beside the event type; clone copies both, so a re-sent copy keeps its
 * target, and toString shows the name in quotes.
 */
#include "app/events/ScreenEvent.h"

namespace app {

ScreenEvent::ScreenEvent(std::string type, std::string screen)
    : Event(std::move(type), true, false), _screen(std::move(screen)) {}

std::shared_ptr<platform::Event> ScreenEvent::clone() const { return std::make_shared<ScreenEvent>(type(), _screen); }

std::string ScreenEvent::toString() const { return formatFields("ScreenEvent", "screen=\"" + _screen + "\""); }

} // namespace app
