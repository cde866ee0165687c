#pragma once
#include "platform/core/events/Event.h"

namespace app {

// An app event of the main menu. Bubbles; cannot be cancelled.
class GameEvent : public platform::Event {
public:
    static constexpr const char* PAUSE_MAIN_MENU = "pauseMainMenu";
    static constexpr const char* RESUME_MAIN_MENU = "resumeMainMenu";

    explicit GameEvent(std::string type) : Event(std::move(type), true, false) {}

    std::shared_ptr<platform::Event> clone() const override { return std::make_shared<GameEvent>(type()); }
    std::string toString() const override { return formatFields("GameEvent"); }
};

} // namespace app
