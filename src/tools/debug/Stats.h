#pragma once
#include "platform/core/events/InputEvents.h"
#include "platform/core/display/Sprite.h"
#include "platform/core/display/TextField.h"

#include <pugixml.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Runtime;
}

namespace tools {

// The colours of the overlay, 0xRRGGBB.
struct Colors {
    std::uint32_t bg = 0x000033;
    std::uint32_t fps = 0xFFFF00;
    std::uint32_t ms = 0x00FF00;
    std::uint32_t mem = 0x00FFFF;
    std::uint32_t memmax = 0xFF0070;
};

// Styles by name, each a map of properties as written ("fontSize" "9px",
// "color" "#ffff00").
using StyleSheet = std::map<std::string, std::map<std::string, std::string>>;

// A small performance overlay: frames per second against the stage's rate,
// milliseconds since the previous frame, memory in use and its largest
// value. A click in its lower half lowers the app's frame rate by one, in
// its upper half raises it. It builds its drawing when it comes on the stage
// and takes it down when it leaves.
class Stats : public platform::Sprite {
    struct Passkey {};

public:
    static constexpr int WIDTH = 70;
    static constexpr int HEIGHT = 50;

    // An overlay on `runtime`'s clock, stage and device.
    static std::shared_ptr<Stats> create(platform::Runtime& runtime);
    Stats(Passkey, platform::Runtime& runtime);

    // When showStats is on: makes the one overlay on the first call, adds it
    // to _parent and keeps it on top of _parent's children.
    static void setStats(platform::Runtime& runtime);
    static std::shared_ptr<Stats> _instance;
    static bool showStats;
    static std::weak_ptr<platform::DisplayObjectContainer> _parent;

    // The four lines: <xml><fps/><ms/><mem/><memMax/></xml>.
    pugi::xml_document xml;
    platform::TextFieldPtr text;
    StyleSheet style;
    // Milliseconds since the program started, at the last frame.
    std::int64_t timer = 0;
    // Frames counted since the last one-second sample.
    std::int64_t fps = 0;
    // `timer` at the previous frame, and at the last sample.
    std::int64_t ms = 0;
    std::int64_t ms_prev = 0;
    // Mebibytes in use at the last sample (3 decimals), and the most so far.
    std::optional<double> mem;
    double mem_max = 0;
    Colors colors;

    // The text of one line of the markup record ("fps", "ms", "mem", "memMax").
    std::string line(const char* name) const;

    const char* className() const override { return "Stats"; }

private:
    void build();
    void addedToStage();
    void removedFromStage();
    void enterFrame();
    void click(platform::MouseEvent& e);
    void setLine(const char* name, const std::string& value);
    // The markup record as the text field's HTML, each line in its style.
    void refreshText();

    // Not owned: the runtime outlives every display object in it.
    platform::Runtime& _runtime;
    platform::EventHandler _clickHandler, _frameHandler;
};

} // namespace tools
