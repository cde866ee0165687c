#pragma once
#include "platform/core/events/InputEvents.h"
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Runtime;

// One timed input of a script: a pointer press, release or move at a point
// of the story area, a key typed (pressed and released), the application
// losing or getting back its focus (as the window does when it is left), or
// the button of the open alert pressed.
struct ScriptedInput {
    enum class Kind { Press, Release, Move, Key, Deactivate, Activate, AlertButton };
    double timeMs = 0;
    Kind kind = Kind::Move;
    double x = 0, y = 0;
    unsigned keyCode = 0;
    unsigned charCode = 0;
    KeyModifiers modifiers; // held with the key ("Ctrl+Alt+S")
};

// Timed pointer and key input read from a text file (docs/input-scripts.md),
// handed to the stage as the runtime's clock reaches each time.
class InputScript {
public:
    InputScript() = default;
    explicit InputScript(std::vector<ScriptedInput> inputs) : _inputs(std::move(inputs)) {}

    // Reads a script; throws std::runtime_error "FILE:LINE: problem" for a
    // malformed line, or naming the file when it cannot be read or is too big.
    static InputScript read(const std::filesystem::path& file);
    // The same from text, `name` standing for the file in messages.
    static InputScript parse(std::string_view text, const std::string& name);

    // The time of the next input not yet delivered; infinity when none is left.
    double nextTime() const;
    // Hands the runtime's stage (and its alerts) every input due at `nowMs`,
    // in script order.
    void deliverDue(Runtime& runtime, double nowMs);
    bool done() const { return _next >= _inputs.size(); }
    const std::vector<ScriptedInput>& inputs() const { return _inputs; }

private:
    std::vector<ScriptedInput> _inputs;
    std::size_t _next = 0;
};

// The key code and character of a key name of the scripts ("Escape", "Enter",
// "Space", "A", "7", "F1"...); false when the name is unknown.
bool keyByName(std::string_view name, unsigned& keyCode, unsigned& charCode);

} // namespace platform
