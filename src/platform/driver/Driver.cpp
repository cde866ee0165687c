/*
 * Runs a program from its command line to its exit status. runProgram() sets up the runtime,
 * trace, services and fonts, loads the program, picks a window or headless backend and hands over
 * to play(). play() moves the backend from one due moment to the next, feeding in scripted input
 * and reporting frames. The order of setup matters, since loading relies on what was installed
 * before it, and the backend is opened on a loaded runtime. Errors end in the handlers at the
 * bottom, which turn them into a message and a status.
 */
#include "platform/driver/Driver.h"

#include "platform/appdata/DeviceProfileFile.h"
#include "platform/core/values/PrintableText.h"
#include "platform/driver/HeadlessBackend.h"
#include "platform/driver/HeadlessServices.h"
#include "platform/driver/TraceOutput.h"
#include "platform/render/StageCanvas.h"
#include "platform/sdl/WindowBackend.h"

#include <algorithm>
#include <iostream>

namespace platform {

namespace {
// The fonts the content describes in fonts/*.font, and those the loaded
// movies describe, registered as they come.
class ContentFonts {
public:
    // Registers each described font up front; runProgram() creates this object before the program
    // loads.
    explicit ContentFonts(Runtime& runtime)
        : _fonts(runtime.services().fonts()), _movieFonts(runtime.services().movieFonts()) {
        _fonts.loadDescriptions(runtime.files(), "fonts");
        for (const auto& name : _fonts.describedFonts()) _fonts.registerFont(name);
    }
    void registerMovieFonts() {
        // Called after every frame, so it returns at once unless the generation has changed. A
        // change registers the whole list again, not just the new fonts.
        if (_movieFonts.generation() == _seen) return;
        _seen = _movieFonts.generation();
        for (const auto& f : _movieFonts.all()) _fonts.registerFont({f.name, f.family, ""});
    }

private:
    FontService& _fonts;
    MovieFontService& _movieFonts;
    std::uint64_t _seen = 0;
};

// Without a line break find() gives npos, and substr() then returns the whole text.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// One line of standard error, written whole.
void errorLine(const std::string& program, const std::string& text) {
    // Joined into one string first because std::cerr flushes after each insertion, which could let
    // other output in between the pieces.
    std::cerr << (program + ": " + printableText(text) + "\n") << std::flush;
}
} // namespace

// Returns how many frames went by. They are counted from the runtime's count on entry, so frames
// from before the call do not use up the limit. Input already due is delivered before the first
// step.
long long play(Runtime& runtime, Backend& backend, InputScript& input, const PlayLimit& limit,
               const std::function<void()>& frameShown) {
    const long long first = runtime.frameCount();
    input.deliverDue(runtime, runtime.now());
    while (runtime.frameCount() - first < limit.frames && runtime.now() < limit.untilMs) {
        // One frame at most per step, so that each is reported.
        const double stop = std::min({runtime.nextFrameTime(), input.nextTime(), limit.untilMs});
        // With a frame due at 40 ms and input at 25, the first step stops at 25 and delivers the
        // input without reporting a frame; the second reaches 40 and reports one.
        const long long before = runtime.frameCount();
        // False means play ended early, so input due at `stop` is left undelivered.
        if (!backend.playUntil(stop)) break;
        input.deliverDue(runtime, runtime.now());
        if (runtime.frameCount() != before && frameShown) frameShown();
    }
    return runtime.frameCount() - first;
}

int runProgram(Program& program, int argc, char** argv) {
    // Fetched outside the try block because the handlers below need the name.
    const ProgramUsage usage = program.usage();
    try {
        const DriverOptions options = parseCommandLine(usage, std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::cout << usageText(usage);
            return 0;
        }
        RuntimeOptions runtimeOptions = program.runtimeOptions(options);
        // Worked out before the runtime exists, because a chosen device's screen size becomes the
        // runtime's size.
        DeviceProfile profile = startingDeviceProfile(ContentFiles(runtimeOptions.contentRoot), options.device);
        if (options.device) {
            // The story area is drawn at the device's pixels (and shown scaled in a window).
            runtimeOptions.width = profile.fullScreenWidth;
            runtimeOptions.height = profile.fullScreenHeight;
        }
        InputScript input = options.input ? InputScript::read(*options.input) : InputScript();
        // Declared before the runtime and so destroyed after it: the output outlives the runtime
        // it is installed in.
        TraceOutput traceOutput(options, program.traceOnStandardOutput());

        Runtime runtime(runtimeOptions);
        traceOutput.install(runtime);
        runtime.diagnostics().setHandler(
            [name = usage.name](const Diagnostic& d) { errorLine(name, d.userLine()); });
        runtime.setDeviceProfile(profile);
        NetworkSettings network;
        if (options.probeUrl) network.probeUrl = *options.probeUrl;
        network.caFile = options.caFile;
        wireHeadlessServices(runtime, network);
        ContentFonts fonts(runtime);
        // The trace, diagnostics, profile, services and content fonts are in place by now, so
        // loading can use them. Fonts that come with the movies are known only afterwards, hence
        // the call that follows.
        program.load(runtime, options);
        fonts.registerMovieFonts();

        std::unique_ptr<Backend> backend;
        std::string title = program.windowTitle();
        if (!options.headless) {
            try {
                backend = openWindowBackend(runtime, title, options.caFile, options.noOpen);
            } catch (const std::runtime_error& e) {
                // A window that cannot be opened is no failure: `backend` stays null and the
                // headless one below takes its place.
                std::cerr << usage.name << ": no display available, playing headless (" << e.what() << ")\n";
            }
        }
        if (!backend) backend = std::make_unique<HeadlessBackend>(runtime);
        // What the profile leaves to the system comes from the backend's device (SDL in a window).
        fillFromSystem(profile, runtime.device().screen(), runtime.device().preferredLocale());
        // The runtime had the bare profile for loading; it gets the profile again now that the
        // backend's device has supplied the screen and locale.
        runtime.setDeviceProfile(profile);
        if (const std::string why = backend->silentBecause(); !why.empty())
            std::cerr << usage.name << ": no sound device (" << why << "), the story plays silent\n";

        // Seconds count from the clock as it stands after loading: at 500 ms, --seconds 2 ends
        // play at 2500. The backend's name is asked rather than the option, so a fallback to
        // headless also gets the program's default frame count. A window with neither option keeps
        // the limits PlayLimit starts with.
        PlayLimit limit;
        if (options.frames)
            limit.frames = *options.frames;
        else if (options.seconds)
            limit.untilMs = runtime.now() + *options.seconds * 1000;
        else if (backend->name() == "headless")
            limit.frames = program.defaultHeadlessFrames();

        program.started(runtime, *backend);
        const bool windowed = backend->name() != "headless";
        play(runtime, *backend, input, limit, [&] {
            // Fonts of movies loaded during play are registered before the program hears of the
            // frame.
            fonts.registerMovieFonts();
            program.frameShown(runtime);
            if (!windowed) return;
            // The title is passed on only when it differs from the last one set, not on each
            // frame.
            if (std::string now = program.windowTitle(); now != title) {
                title = std::move(now);
                backend->setTitle(title);
            }
        });
        // Settled before the reset below, after which there is no backend to ask.
        const bool headless = !windowed;
        backend.reset();
        std::cout.flush();
        // Written from the runtime, which outlives the backend, and before finished() so that the
        // program's closing work comes after the picture.
        if (options.screenshot) writeScreenshot(runtime, *options.screenshot);
        program.finished(runtime, headless);
        return 0;
    } catch (const UsageError& e) {
        // This handler must stand before the std::exception one, which would also catch a
        // UsageError and leave out the usage line. The runtime and everything else made in the try
        // block are already destroyed here.
        std::cerr << usage.name << ": " << e.what() << "\n"
                  << firstLine(usageText(usage)) << " (--help lists them)\n";
        return 1;
    } catch (const ExitError& e) {
        // An empty message ends the program quietly; the status is passed on either way.
        if (*e.what()) errorLine(usage.name, e.what());
        return e.status();
    } catch (const std::exception& e) {
        errorLine(usage.name, e.what());
        return 1;
    }
}

} // namespace platform
