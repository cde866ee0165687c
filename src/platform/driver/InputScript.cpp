/*
 * Turns a text script into a list of timed inputs and replays them on a runtime's stage. parse
 * cuts the text into lines and words, checks the fields and stops at the first bad line, so an
 * InputScript made from text holds finite times from 0 to one day that never decrease. deliverDue
 * relies on that order: it walks the list with the cursor _next and stops at the first input that
 * is not yet due. The cursor only moves forward, so a script plays once.
 */
#include "platform/driver/InputScript.h"

#include "platform/core/events/InputEvents.h"
#include "platform/core/display/Stage.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/values/PrintableText.h"
#include "platform/core/runtime/CappedFile.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace platform {

namespace {
// A script is typed by hand: a few thousand lines at most. Anything far
// bigger is not a script.
constexpr std::uintmax_t kMaxScriptBytes = 1 << 20;
// One day, 86400000 ms. parse's error message spells this number out, so change both together.
constexpr double kMaxTimeMs = 24.0 * 3600 * 1000;

// charCode is 0 for keys that give no character, such as the arrows.
struct NamedKey {
    std::string_view name;
    unsigned keyCode;
    unsigned charCode;
};

// Escape is the desktop's back key, as in the window backend.
constexpr NamedKey kNamedKeys[] = {
    {"Escape", Keyboard::BACK, 0},    {"Back", Keyboard::BACK, 0},         {"Menu", Keyboard::MENU, 0},
    {"Enter", Keyboard::ENTER, 13},   {"Return", Keyboard::ENTER, 13},     {"Space", Keyboard::SPACE, 32},
    {"Tab", Keyboard::TAB, 9},        {"Backspace", Keyboard::BACKSPACE, 8}, {"Delete", Keyboard::DELETE, 127},
    {"Left", Keyboard::LEFT, 0},      {"Right", Keyboard::RIGHT, 0},       {"Up", Keyboard::UP, 0},
    {"Down", Keyboard::DOWN, 0},      {"Home", Keyboard::HOME, 0},         {"End", Keyboard::END, 0},
    {"PageUp", Keyboard::PAGE_UP, 0}, {"PageDown", Keyboard::PAGE_DOWN, 0},
};

// The words are views into the line, not copies, so they are valid only while the script's text
// is. Runs of blanks yield no empty words; a line of blanks gives an empty list.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// Takes the whole word or nothing: "12px" stops at 'p' and fails, and "inf" or "nan", which
// from_chars accepts, fail the isfinite test. "1e3" is 1000.
bool number(std::string_view word, double& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}
} // namespace

// Names are case sensitive, and on false both outputs are left as they were.
bool keyByName(std::string_view name, unsigned& keyCode, unsigned& charCode) {
    for (const auto& k : kNamedKeys)
        if (k.name == name) {
            keyCode = k.keyCode;
            charCode = k.charCode;
            return true;
        }
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        // "C" gives Keyboard::A + 2 and the character 'c' (99): scripts name letters in capitals,
        // but the character sent is the small one.
        keyCode = Keyboard::A + unsigned(name[0] - 'A');
        charCode = unsigned(name[0] - 'A' + 'a');
        return true;
    }
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        keyCode = Keyboard::NUMBER_0 + unsigned(name[0] - '0');
        charCode = unsigned(name[0]);
        return true;
    }
    // A lone "F" was taken as a letter above. "F12" reads 12 and gives F1 + 11; "F0", "F13" and
    // "F1x" fall through to false.
    if (name.size() >= 2 && name[0] == 'F') {
        unsigned n = 0;
        auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
        if (ec == std::errc() && end == name.data() + name.size() && n >= 1 && n <= 12) {
            keyCode = Keyboard::F1 + n - 1;
            charCode = 0;
            return true;
        }
    }
    return false;
}

InputScript InputScript::read(const std::filesystem::path& file) {
    const auto bytes = readCappedFile(file, kMaxScriptBytes, file.string());
    return parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), file.string());
}

InputScript InputScript::parse(std::string_view text, const std::string& name) {
    std::vector<ScriptedInput> inputs;
    int lineNumber = 0;
    double previous = 0;
    while (!text.empty()) {
        const size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        // Counted before blank and comment lines are skipped, so that errors give the line number
        // an editor shows.
        ++lineNumber;
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        // A file with CRLF line ends would otherwise leave the '\r' stuck to the last word, since
        // words splits only on spaces and tabs.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto w = words(line);
        if (w.empty()) continue;
        // The words of the line as the error shows them: a NUL or a control
        // byte of a broken file is escaped, never printed raw.
        auto shown = [](std::string_view word) { return printableText(word); };
        // Always throws, so the code after a failed check can count on what was checked, such as
        // w[1] existing.
        auto fail = [&](const std::string& problem) {
            throw std::runtime_error(name + ":" + std::to_string(lineNumber) + ": " + problem);
        };
        ScriptedInput in;
        if (!number(w[0], in.timeMs) || in.timeMs < 0 || in.timeMs > kMaxTimeMs)
            fail("\"" + shown(w[0]) + "\" is no time in milliseconds (0 to 86400000)");
        // Equal times are allowed and play in script order, as for a press and a release both at
        // 100.
        if (in.timeMs < previous) fail("the times go back (" + shown(w[0]) + " after " +
                                       std::to_string(static_cast<long long>(previous)) + ")");
        previous = in.timeMs;
        if (w.size() < 2) fail("a time without an input");
        const std::string_view what = w[1];
        if (what == "press" || what == "release" || what == "move") {
            in.kind = what == "press" ? ScriptedInput::Kind::Press
                      : what == "release" ? ScriptedInput::Kind::Release
                                          : ScriptedInput::Kind::Move;
            if (w.size() != 4 || !number(w[2], in.x) || !number(w[3], in.y))
                fail(std::string(what) + " needs a point: TIME " + std::string(what) + " X Y");
        } else if (what == "key") {
            in.kind = ScriptedInput::Kind::Key;
            if (w.size() != 3) fail("key needs one key name: TIME key NAME");
            // Modifiers held with the key come first: "Ctrl+Alt+S".
            std::string_view keyName = w[2];
            // Prefixes may come in any order. "Ctrl+Alt+S" sets ctrl, then alt, and leaves "S";
            // "Ctrl+" leaves an empty name, which is an unknown key.
            for (;;) {
                if (keyName.substr(0, 5) == "Ctrl+") in.modifiers.ctrl = true, keyName.remove_prefix(5);
                else if (keyName.substr(0, 4) == "Alt+") in.modifiers.alt = true, keyName.remove_prefix(4);
                else if (keyName.substr(0, 6) == "Shift+") in.modifiers.shift = true, keyName.remove_prefix(6);
                else break;
            }
            if (!keyByName(keyName, in.keyCode, in.charCode)) fail("unknown key \"" + shown(w[2]) + "\"");
        } else if (what == "deactivate" || what == "activate") {
            in.kind = what == "deactivate" ? ScriptedInput::Kind::Deactivate : ScriptedInput::Kind::Activate;
            if (w.size() != 2) fail(std::string(what) + " takes nothing more: TIME " + std::string(what));
        } else if (what == "alert") {
            in.kind = ScriptedInput::Kind::AlertButton;
            if (w.size() != 2) fail("alert takes nothing more: TIME alert");
        } else {
            fail("unknown input \"" + shown(what) + "\" (press, release, move, key, deactivate, activate or alert)");
        }
        inputs.push_back(in);
    }
    return InputScript(std::move(inputs));
}

double InputScript::nextTime() const {
    return done() ? std::numeric_limits<double>::infinity() : _inputs[_next].timeMs;
}

void InputScript::deliverDue(Runtime& runtime, double nowMs) {
    Stage& stage = *runtime.stage();
    while (!done() && _inputs[_next].timeMs <= nowMs) {
        // The cursor moves before the input is handed over, so one whose handling throws is not
        // delivered a second time.
        const ScriptedInput& in = _inputs[_next++];
        switch (in.kind) {
        case ScriptedInput::Kind::Press: stage.pointerPress(in.x, in.y); break;
        case ScriptedInput::Kind::Release: stage.pointerRelease(in.x, in.y); break;
        case ScriptedInput::Kind::Move: stage.pointerMove(in.x, in.y); break;
        case ScriptedInput::Kind::Key:
            // Both halves of a typed key go out at the same clock time; a script cannot hold a key
            // down.
            stage.keyPress(in.keyCode, in.charCode, in.modifiers);
            stage.keyRelease(in.keyCode, in.charCode, in.modifiers);
            break;
        case ScriptedInput::Kind::Deactivate: stage.activate(false); break;
        case ScriptedInput::Kind::Activate: stage.activate(true); break;
        case ScriptedInput::Kind::AlertButton:
            // A script that presses no alert is told so in the trace; play goes on.
            if (!runtime.services().alerts().pressButton())
                runtime.services().trace().write("input script: no alert is open at " +
                                                 std::to_string(static_cast<long long>(in.timeMs)) + " ms");
            break;
        }
    }
}

} // namespace platform
