// movie-view: plays one movie file.
//
//   movie-view FILE [--root DIR] [--headless] [--frames N] [--trace] [--screenshot PNG] [--sound FILE]
//
// The content root is the folder of FILE unless --root gives another; FILE
// must lie inside it. Headless, the movie plays N frames (default 120) on the
// virtual clock; with --trace each frame that the main timeline enters is
// printed as "frame <n> label <label in effect, or ->", starting with the
// frame shown once the movie is loaded. The main timeline is the root when it
// has more than one frame, else the root's first child clip.
// Without --headless the movie plays in a window until it is closed (headless
// when no window can be opened). --screenshot writes the last frame shown.
// --sound plays a sound file of the content root once with the movie (on the
// audio device in a window, on the virtual clock headless).
// Errors go to stderr on one line and the exit code is 1.
#include "platform/MovieClip.h"
#include "platform/Runtime.h"
#include "platform/audio/PlaySoundFile.h"
#include "platform/movie/MovieLoader.h"
#ifdef HAVE_RENDERER
#include "platform/render/FontRegistry.h"
#include "platform/render/StageCanvas.h"
#endif
#ifdef HAVE_WINDOW_BACKEND
#include "platform/sdl/SdlWindow.h"
#endif

#include <charconv>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;
using namespace platform;

namespace {

struct Options {
    fs::path file;
    std::optional<fs::path> root;
    bool headless = false;
    int frames = 120;
    bool trace = false;
    std::optional<fs::path> screenshot;
    std::optional<std::string> sound;
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Options parseArguments(int argc, char** argv) {
    Options o;
    auto value = [&](int& i, const std::string& flag) -> std::string {
        if (i + 1 >= argc) throw UsageError(flag + " needs a value");
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a == "--screenshot") {
            o.screenshot = value(i, a);
        } else if (a == "--sound") {
            o.sound = value(i, a);
        } else if (a == "--root") {
            o.root = value(i, a);
        } else if (a == "--frames") {
            std::string n = value(i, a);
            auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), o.frames);
            if (ec != std::errc() || end != n.data() + n.size() || o.frames < 0)
                throw UsageError("--frames needs a whole number, not \"" + n + "\"");
        } else if (a.starts_with("--")) {
            throw UsageError("unknown option " + a);
        } else if (o.file.empty()) {
            o.file = a;
        } else {
            throw UsageError("more than one movie file given");
        }
    }
    if (o.file.empty()) throw UsageError("no movie file given");
    return o;
}

// The content root and the movie's path inside it.
std::pair<fs::path, std::string> locate(const Options& o) {
    fs::path file = fs::weakly_canonical(fs::absolute(o.file));
    if (!fs::is_regular_file(file)) throw std::runtime_error("cannot open " + o.file.string() + ": no such file");
    fs::path root = o.root ? fs::weakly_canonical(fs::absolute(*o.root)) : file.parent_path();
    fs::path rel = file.lexically_relative(root);
    if (rel.empty() || *rel.begin() == "..")
        throw std::runtime_error(o.file.string() + " lies outside the content root " + root.string());
    return {root, rel.generic_string()};
}

// Loads the movie and runs the completion queue until it has loaded or
// failed; throws with the loader's message on failure.
MovieLoaderPtr loadMovie(Runtime& rt, const std::string& contentPath) {
    auto loader = std::make_shared<MovieLoader>();
    bool complete = false;
    std::optional<std::string> error;
    loader->on(Event::COMPLETE, [&](Event&) { complete = true; });
    loader->on(ErrorEvent::IO_ERROR, [&](Event& e) {
        auto* err = dynamic_cast<ErrorEvent*>(&e);
        error = err ? err->text() : "cannot load " + contentPath;
    });
    rt.stage()->addChild(loader);
    loader->load(contentPath);
    rt.drainCompletions();
    if (error) throw std::runtime_error(*error);
    if (!complete) throw std::runtime_error("loading " + contentPath + " did not complete");
    return loader;
}

MovieClipPtr mainTimeline(const DisplayObjectPtr& root) {
    auto clip = as<MovieClip>(root);
    if (clip && clip->totalFrames() > 1) return clip;
    if (auto c = as<DisplayObjectContainer>(root); c && c->numChildren() > 0)
        if (auto first = as<MovieClip>(c->getChildAt(0))) return first;
    return clip;
}

void printFrame(const MovieClip& clip) {
    std::string label = clip.currentLabel();
    std::cout << "frame " << clip.currentFrame() << " label " << (label.empty() ? "-" : label) << '\n';
}

void runHeadless(Runtime& rt, const MovieLoader& loader, const Options& o) {
    MovieClipPtr clip = mainTimeline(loader.content());
    int shown = 0;
    auto report = [&] {
        if (!o.trace || !clip || clip->currentFrame() == shown) return;
        shown = clip->currentFrame();
        printFrame(*clip);
    };
    report();
    for (int i = 0; i < o.frames; ++i) {
        rt.runFrames(1);
        report();
    }
    std::cout.flush();
}

#ifdef HAVE_WINDOW_BACKEND
// Plays in a window until it is closed; false when no window can be opened.
bool runWindow(Runtime& rt, const Options& o, const std::function<void()>& started) {
    std::optional<SdlWindow> window;
    try {
        window.emplace(rt, WindowOptions{"movie-view " + o.file.filename().string()});
    } catch (const std::runtime_error& e) {
        std::cerr << "movie-view: " << e.what() << '\n';
        return false;
    }
    started();
    window->run();
    return true;
}
#endif

void writeShot(Runtime& rt, const fs::path& path) {
#ifdef HAVE_RENDERER
    writeScreenshot(*rt.stage(), path);
#else
    (void)rt;
    throw std::runtime_error("cannot write " + path.string() + ": this build has no renderer");
#endif
}

} // namespace

int main(int argc, char** argv) {
    try {
        Options options = parseArguments(argc, argv);
        auto [root, contentPath] = locate(options);
        Runtime rt({root, 800, 600, 24});
#ifdef HAVE_RENDERER
        installRenderer();
#endif
        auto loader = loadMovie(rt, contentPath);
#ifdef HAVE_RENDERER
        for (const auto& f : loader->fonts()) FontRegistry::instance().registerFont({f.name, f.family, ""});
#endif
        SoundPtr sound;
        auto startSound = [&] {
            if (options.sound) sound = playSoundFile(*options.sound);
        };
        bool played = false;
        if (!options.headless) {
#ifdef HAVE_WINDOW_BACKEND
            played = runWindow(rt, options, startSound);
            if (!played) std::cerr << "movie-view: no display available, playing headless\n";
#else
            std::cerr << "movie-view: no window mode in this build, playing headless\n";
#endif
        }
        if (!played) {
            startSound();
            runHeadless(rt, *loader, options);
        }
        if (options.screenshot) writeShot(rt, *options.screenshot);
        return 0;
    } catch (const UsageError& e) {
        std::cerr << "movie-view: " << e.what() << "\n"
                  << "usage: movie-view FILE [--root DIR] [--headless] [--frames N] [--trace] [--screenshot PNG] [--sound FILE]\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "movie-view: " << e.what() << '\n';
        return 1;
    }
}
