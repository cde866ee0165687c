// movie-view: plays one movie file.
//
//   movie-view FILE [--root DIR] [--headless] [--frames N] [--trace]
//
// The content root is the folder of FILE unless --root gives another; FILE
// must lie inside it. Headless, the movie plays N frames (default 120) on the
// virtual clock; with --trace each frame that the main timeline enters is
// printed as "frame <n> label <label in effect, or ->", starting with the
// frame shown once the movie is loaded. The main timeline is the root when it
// has more than one frame, else the root's first child clip.
// Errors go to stderr on one line and the exit code is 1.
#include "platform/MovieClip.h"
#include "platform/Runtime.h"
#include "platform/movie/MovieLoader.h"

#include <charconv>
#include <filesystem>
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

} // namespace

int main(int argc, char** argv) {
    try {
        Options options = parseArguments(argc, argv);
        auto [root, contentPath] = locate(options);
        Runtime rt({root, 800, 600, 24});
        auto loader = loadMovie(rt, contentPath);
        if (!options.headless) {
            // The window backend is not part of this program yet.
            std::cerr << "movie-view: no window mode in this build, playing headless\n";
        }
        runHeadless(rt, *loader, options);
        return 0;
    } catch (const UsageError& e) {
        std::cerr << "movie-view: " << e.what() << "\n"
                  << "usage: movie-view FILE [--root DIR] [--headless] [--frames N] [--trace]\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "movie-view: " << e.what() << '\n';
        return 1;
    }
}
