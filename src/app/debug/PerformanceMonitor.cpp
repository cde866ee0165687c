/*
 * Draws a small box with three text lines and refreshes them from a frame handler. showMonitor
 * attaches the box and starts the handler; hideMonitor stops it but leaves the box in its parent.
 * _frameHandler doubles as the running flag. The memory lines change on every update, the rate
 * line only after at least 1000 ms have been gathered.
 */
#include "app/debug/PerformanceMonitor.h"

#include "platform/core/runtime/Runtime.h"

#include <cmath>
#include <cstdio>

namespace app {

using namespace platform;

namespace {
constexpr const char* MEMORY_LABEL = "Memory usage : \t";
constexpr const char* MAX_MEMORY_LABEL = "Max Memory : \t\t";
constexpr const char* FPS_LABEL = "FPS : \t\t\t";
} // namespace

// Rounds to whole hundredths and prints integers, so the locale's decimal sign plays no part:
// 12.346 becomes 1235, then "12.35". The sign is printed apart because -50 / 100 is 0 and would
// lose it: -0.5 gives "-0.50".
std::string twoDecimals(double value) {
    // llround has no meaningful result for infinity or NaN.
    if (!std::isfinite(value)) return "0.00";
    char buffer[64];
    const long long hundredths = std::llround(value * 100);
    std::snprintf(buffer, sizeof buffer, "%s%lld.%02lld", hundredths < 0 ? "-" : "", std::llabs(hundredths) / 100,
                  std::llabs(hundredths) % 100);
    return buffer;
}

PerformanceMonitor& PerformanceMonitor::getInstance(Runtime& runtime) {
    return runtime.session().state<PerformanceMonitor>(
        [&runtime] { return std::make_shared<PerformanceMonitor>(Passkey{}, runtime); });
}

PerformanceMonitor::PerformanceMonitor(Passkey, Runtime& runtime) : _runtime(runtime) {
    build();
    setVisible(false);
    setMouseEnabled(false);
    setMouseChildren(false);
}

void PerformanceMonitor::build() {
    graphics().lineStyle(1, 0x000000);
    graphics().beginFill(0xFFFFFF);
    graphics().drawRect(0, 0, 250, 100);
    graphics().endFill();
    TextFormat format;
    format.font = "Arial";
    format.size = 15;
    format.color = 0x000000;
    format.bold = true;
    // The three arrays are parallel: index 0 puts the memory label at y 3 and stores that field in
    // _memory. A new line needs an entry in each, and a higher loop bound.
    const double rows[] = {3, 23, 43};
    const char* labels[] = {MEMORY_LABEL, MAX_MEMORY_LABEL, FPS_LABEL};
    std::shared_ptr<TextField>* fields[] = {&_memory, &_maxMemoryText, &_fps};
    for (int i = 0; i < 3; ++i) {
        auto field = std::make_shared<TextField>();
        field->setDefaultTextFormat(format);
        field->setAutoSize(TextField::AutoSize::Left);
        field->setSelectable(false);
        field->setMouseEnabled(false);
        field->setX(3);
        field->setY(rows[i]);
        field->setText(labels[i]);
        addChild(field);
        *fields[i] = field;
    }
}

void PerformanceMonitor::showMonitor(const ContainerPtr& parent, double alpha) {
    setAlpha(alpha);
    setVisible(true);
    // With a null parent the box stays where it is, but monitoring still starts.
    if (parent) parent->addChild(self<PerformanceMonitor>());
    startMonitoring();
}

void PerformanceMonitor::hideMonitor() {
    setVisible(false);
    stopMonitoring();
}

void PerformanceMonitor::startMonitoring() {
    // A second handler would run update twice a frame and double the counted rate.
    if (_frameHandler) return;
    // The monitor holds its own handler, so a strong pointer captured in it would keep the monitor
    // alive for good.
    std::weak_ptr<PerformanceMonitor> weak = self<PerformanceMonitor>();
    _frameHandler = on(Event::ENTER_FRAME, [weak](Event&) {
        if (auto m = weak.lock()) m->update();
    });
}

void PerformanceMonitor::stopMonitoring() {
    if (!_frameHandler) return;
    removeEventListener(Event::ENTER_FRAME, _frameHandler);
    _frameHandler.reset();
}

void PerformanceMonitor::update() {
    const double m = _runtime.device().memoryUsed() / 1024 / 1024;
    _memory->setText(std::string(MEMORY_LABEL) + twoDecimals(m) + "Mb");
    if (m > _maxMemory) _maxMemory = m;
    _maxMemoryText->setText(std::string(MAX_MEMORY_LABEL) + twoDecimals(_maxMemory) + "Mb");
    ++_frames;
    _curTimer = _runtime.now();
    const double interval = _curTimer - _prevTimer;
    // Two frames at one clock reading (or a clock set back) give no rate:
    // the line waits for a measurable second.
    if (interval < 1000) return;
    // Frames per second over the real interval: 31 frames in 1033 ms give 31000 / 1033, shown as
    // 30. After the slash comes the nominal rate, taken from the runtime's stage while the box is
    // on none.
    const long long f = std::llround(_frames * 1000 / interval);
    _fps->setText(std::string(FPS_LABEL) + std::to_string(f) + "/" +
                  std::to_string(std::llround(stage() ? stage()->frameRate() : _runtime.stage()->frameRate())));
    // Reset only when a rate was shown; shorter intervals return earlier and keep adding frames.
    _prevTimer = _curTimer;
    _frames = 0;
}

const std::string& PerformanceMonitor::memoryLine() const { return _memory->text(); }
const std::string& PerformanceMonitor::maxMemoryLine() const { return _maxMemoryText->text(); }
const std::string& PerformanceMonitor::fpsLine() const { return _fps->text(); }

} // namespace app
