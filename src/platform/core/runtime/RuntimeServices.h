#pragma once
#include "platform/core/services/DeviceProfile.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class AudioEngine;
class DeviceServices;
class FontRegistry;
class MovieFonts;
class PrintJobService;
class RenderService;

// What one runtime uses around its display tree, owned by that runtime so
// that two runtimes share none of it. Each has a headless or null form:
//  - renderer: null until a renderer is installed (installRenderer() of the
//    render library); text is then measured roughly and drawing into bitmaps
//    fails with an error;
//  - fonts: the font registry of the renderer, made by FontRegistry::of();
//  - movieFonts: the fonts loaded movies describe, made by MovieFonts::of();
//  - audio: the sound state, made by AudioEngine::of(); it mixes into a null
//    sink at the clock's pace until a backend gives it a device;
//  - device: the headless device (it records what was asked) until a
//    backend sets its own;
//  - deviceProfile: what the app reads of the device (the desktop
//    defaults until a backend or a test sets a named profile);
//  - printJobs: where print jobs go; null until a backend or a test installs
//    one (the print library's sink headless, the print dialog in a window),
//    and every job is refused meanwhile;
//  - trace: where this runtime's trace lines go; null, the process's trace
//    sink (standard error, or a test's TraceCapture).
// The libraries above the core fill their entries in; the core only holds them.
struct RuntimeServices {
    std::shared_ptr<RenderService> renderer;
    std::shared_ptr<FontRegistry> fonts;
    std::shared_ptr<MovieFonts> movieFonts;
    std::shared_ptr<AudioEngine> audio;
    std::shared_ptr<DeviceServices> device;
    DeviceProfile deviceProfile;
    std::shared_ptr<PrintJobService> printJobs;
    std::function<void(const std::string& line)> trace;
};

} // namespace platform
