#pragma once
#include "engine/events/GenericEvent.h"
#include "platform/core/values/Value.h"

#include <functional>
#include <optional>
#include <string>

namespace pad::padkivoluna {

// What a pad button is and whom it tells: every event of the button carries
// `toolType` and `data`; each callback defaults to one that does nothing.
struct ButtonInitParams {
    using Callback = std::function<void(const engine::GenericEvent&)>;

    std::optional<std::string> toolType;
    platform::Value data = platform::Value::null();
    Callback onClick = [](const engine::GenericEvent&) {};
    Callback onRollOver = [](const engine::GenericEvent&) {};
    Callback onRollOut = [](const engine::GenericEvent&) {};

    ButtonInitParams() = default;
    // Each key of the record lands on the field of the same name; a key left
    // out keeps its default. Callbacks are functions of one argument, the event.
    explicit ButtonInitParams(const platform::Record& record);
};

} // namespace pad::padkivoluna
