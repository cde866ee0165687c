/*
 * Measures frame rate, frame time and memory while the overlay is on the stage and shows them as
 * four coloured lines. Each figure is written into a small XML record by setLine, and refreshText
 * turns the whole record into HTML for the text field. The record, styles and stage handlers are
 * made once, while the background, click handler and frame handler come and go with the stage. The
 * shared overlay is managed by setStats, which does nothing until showStats is on.
 */
#include "tools/debug/Stats.h"

#include "platform/core/display/MarkupText.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/values/Value.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tools {

std::shared_ptr<Stats> Stats::_instance;
bool Stats::showStats = false;
// Held weakly, so the overlay does not keep its parent alive; once the parent is gone, setStats
// neither adds nor reorders anything.
std::weak_ptr<platform::DisplayObjectContainer> Stats::_parent;

namespace {

const char* const kLines[] = {"fps", "ms", "mem", "memMax"};

// "#" and the lower-case hexadecimal value without leading zeros: 0x00FF00 is "#ff00".
std::string styleColor(std::uint32_t rgb) {
    char out[16];
    // The zeros lost here do no harm: refreshText reads the digits back as a number and pads them
    // to six, so "#ff00" ends as "#00FF00".
    std::snprintf(out, sizeof out, "#%x", unsigned(rgb));
    return out;
}

std::string number(double v) { return platform::Value(v).toText(); }

} // namespace

std::shared_ptr<Stats> Stats::create(platform::Runtime& runtime) {
    auto stats = std::make_shared<Stats>(Passkey{}, runtime);
    stats->build();
    return stats;
}

Stats::Stats(Passkey, platform::Runtime& runtime) : _runtime(runtime) {}

void Stats::build() {
    mem_max = 0;
    auto root = xml.append_child("xml");
    root.append_child("fps").text().set("FPS:");
    root.append_child("ms").text().set("MS:");
    root.append_child("mem").text().set("MEM:");
    root.append_child("memMax").text().set("MAX:");

    style["xml"] = {{"fontSize", "9px"}, {"fontFamily", "_sans"}, {"leading", "-2px"}};
    style["fps"] = {{"color", styleColor(colors.fps)}};
    style["ms"] = {{"color", styleColor(colors.ms)}};
    style["mem"] = {{"color", styleColor(colors.mem)}};
    style["memMax"] = {{"color", styleColor(colors.memmax)}};

    text = std::make_shared<platform::TextField>();
    text->setBoxSize(WIDTH, HEIGHT);
    text->setMultiline(true);
    text->setSelectable(false);
    text->setMouseEnabled(false);
    platform::TextFormat format;
    // Set on the field itself, because refreshText takes only the family and size from the base
    // style.
    format.leading = -2;
    text->setDefaultTextFormat(format);

    std::weak_ptr<Stats> weak = self<Stats>();
    on(platform::Event::ADDED_TO_STAGE, [weak](platform::Event& e) {
        auto stats = weak.lock();
        // Events aimed at another object, such as a child, are ignored, so only the overlay's own
        // arrival sets it up.
        if (stats && e.target().get() == stats.get()) stats->addedToStage();
    });
    on(platform::Event::REMOVED_FROM_STAGE, [weak](platform::Event& e) {
        auto stats = weak.lock();
        if (stats && e.target().get() == stats.get()) stats->removedFromStage();
    });
}

void Stats::setStats(platform::Runtime& runtime) {
    if (!showStats) return;
    auto parent = _parent.lock();
    if (!_instance) {
        _instance = create(runtime);
        if (parent) parent->addChild(_instance);
    }
    // The last index is the top of the stack. The parent check skips an overlay that has since
    // been removed or moved elsewhere.
    if (parent && _instance->parent() == parent) parent->setChildIndex(_instance, parent->numChildren() - 1);
}

void Stats::addedToStage() {
    graphics().beginFill(colors.bg);
    graphics().drawRect(0, 0, WIDTH, HEIGHT);
    graphics().endFill();
    addChild(text);
    std::weak_ptr<Stats> weak = self<Stats>();
    _clickHandler = on(platform::MouseEvent::CLICK, [weak](platform::Event& e) {
        auto stats = weak.lock();
        if (auto* mouse = dynamic_cast<platform::MouseEvent*>(&e); stats && mouse) stats->click(*mouse);
    });
    _frameHandler = on(platform::Event::ENTER_FRAME, [weak](platform::Event&) {
        if (auto stats = weak.lock()) stats->enterFrame();
    });
}

void Stats::removedFromStage() {
    // Drawing and children are both cleared, so that addedToStage starts from nothing if the
    // overlay is put back.
    graphics().clear();
    removeChildren();
    if (_clickHandler) removeEventListener(platform::MouseEvent::CLICK, _clickHandler);
    if (_frameHandler) removeEventListener(platform::Event::ENTER_FRAME, _frameHandler);
    _clickHandler = _frameHandler = nullptr;
}

void Stats::enterFrame() {
    auto& runtime = _runtime;
    const double rate = runtime.stage()->frameRate();
    timer = runtime.getTimer();
    // A sample needs more than 1000 ms: after one at 2000, a frame at 3000 is too early and one at
    // 3001 takes it. The next window starts from that frame's time, so windows can run longer than
    // a second.
    if (timer - 1000 > ms_prev) {
        ms_prev = timer;
        // The factor is about 1 / 1048576, bytes to mebibytes: 52428800 bytes give 50.017 after
        // rounding to three decimals.
        const double mebibytes = runtime.device().memoryUsed() * 0.000000954;
        mem = std::round(mebibytes * 1000) / 1000;
        mem_max = std::max(mem_max, *mem);
        // A window lasts a little over a second and may hold more frames than the rate, so the
        // count is capped: 61 frames at a rate of 60 show as "60 / 60".
        setLine("fps", "FPS: " + number(std::min(double(fps), rate)) + " / " + number(rate));
        setLine("mem", "MEM: " + number(*mem));
        setLine("memMax", "MAX: " + number(mem_max));
        // Nothing to collect: memory is freed as it is let go.
        fps = 0;
    }
    // Counted after the reset, so the frame that takes a sample belongs to the new window.
    ++fps;
    // Here ms still holds the previous frame's time, so the difference must be taken before the
    // next line overwrites it.
    setLine("ms", "MS: " + number(double(timer - ms)));
    ms = timer;
    refreshText();
}

void Stats::click(platform::MouseEvent& e) {
    auto& stage = *_runtime.stage();
    // The exact middle counts as the upper half: 25 of 50 is not above 0.5, so the rate goes up.
    const double rate = stage.frameRate() + (e.localY() / HEIGHT > 0.5 ? -1 : 1);
    stage.setFrameRate(rate);
    // The count is that of the window still running; the next sample rewrites this line.
    setLine("fps", "FPS: " + number(double(fps)) + " / " + number(rate));
    refreshText();
}

std::string Stats::line(const char* name) const { return xml.child("xml").child(name).text().get(); }

void Stats::setLine(const char* name, const std::string& value) { xml.child("xml").child(name).text().set(value.c_str()); }

void Stats::refreshText() {
    // The style sheet's styles as the HTML subset's font tags: the base style
    // "xml" for the family and size, each line's own for its colour.
    const auto& base = style["xml"];
    const std::string face = base.count("fontFamily") ? base.at("fontFamily") : "_sans";
    // The conversion stops at the first character that is not a digit, so "9px" gives 9.
    const std::string size = base.count("fontSize") ? std::to_string(std::atoi(base.at("fontSize").c_str())) : "9";
    std::string html;
    for (const char* name : kLines) {
        if (!html.empty()) html += "<br>";
        const auto& own = style[name];
        std::uint32_t rgb = 0xFFFFFF;
        // The text after "#" is read as hexadecimal. A line without a colour, or with a lone "#",
        // stays white.
        if (auto it = own.find("color"); it != own.end() && it->second.size() > 1)
            rgb = std::uint32_t(std::strtoul(it->second.c_str() + 1, nullptr, 16));
        char color[16];
        std::snprintf(color, sizeof color, "#%06X", unsigned(rgb));
        html += "<font face=\"" + face + "\" size=\"" + size + "\" color=\"" + color + "\">" +
                platform::escapeMarkup(line(name)) + "</font>";
    }
    text->setHtmlText(html);
}

} // namespace tools
