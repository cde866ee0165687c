// movie-view: plays one movie file, on the shared driver (the options every
// program has are in platform/driver/CommandLine.cpp; --help lists them).
//
//   movie-view FILE [--root DIR] [--sound FILE] [options]
//
// The content root is the folder of FILE unless --root gives another; FILE
// must lie inside it. Headless, the movie plays 120 frames unless told
// otherwise; with --trace each frame that the main timeline enters is
// printed as "frame <n> label <label in effect, or ->", starting with the
// frame shown once the movie is loaded. The main timeline is the root when it
// has more than one frame, else the root's first child clip.
// --sound plays a sound file of the content root once with the movie.
#include "platform/core/display/MovieClip.h"
#include "platform/audio/PlaySoundFile.h"
#include "platform/driver/Driver.h"
#include "platform/movie/MovieLoader.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;
using namespace platform;

namespace {

// Loads the movie and runs the completion queue until it has loaded or
// failed; throws with the loader's message on failure.
MovieLoaderPtr loadMovie(Runtime& rt, const std::string& contentPath) {
    auto loader = std::make_shared<MovieLoader>(rt);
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

class MovieView : public Program {
public:
    ProgramUsage usage() override {
        return {"movie-view",
                "FILE",
                "Plays one movie file (docs/movie-format.md). With --trace, prints\n"
                "\"frame <n> label <label>\" for each frame the main timeline enters.",
                {{"--root", "DIR", "the content root (default: the movie's folder)",
                  [this](const std::string& v) { _root = v; }},
                 {"--sound", "FILE", "play a sound file of the content root with the movie",
                  [this](const std::string& v) { _sound = v; }}},
                [this](const std::string& a) {
                    if (!_file.empty()) throw UsageError("more than one movie file given");
                    _file = a;
                }};
    }

    // --trace prints the frames; the system's trace only goes to --trace-file.
    bool traceOnStandardOutput() const override { return false; }

    std::string windowTitle() override { return "movie-view " + _file.filename().string(); }

    RuntimeOptions runtimeOptions(const DriverOptions& options) override {
        if (_file.empty()) throw UsageError("no movie file given");
        _trace = options.trace;
        fs::path file = fs::weakly_canonical(fs::absolute(_file));
        if (!fs::is_regular_file(file)) throw std::runtime_error("cannot open " + _file.string() + ": no such file");
        fs::path root = _root ? fs::weakly_canonical(fs::absolute(*_root)) : file.parent_path();
        fs::path rel = file.lexically_relative(root);
        if (rel.empty() || *rel.begin() == "..")
            throw std::runtime_error(_file.string() + " lies outside the content root " + root.string());
        _contentPath = rel.generic_string();
        return {root, 800, 600, 24};
    }

    void load(Runtime& rt, const DriverOptions&) override {
        _loader = loadMovie(rt, _contentPath);
        _clip = mainTimeline(_loader->content());
    }

    void started(Runtime& rt, const Backend&) override {
        if (_sound) _playing = playSoundFile(rt, *_sound);
        report();
    }

    void frameShown(Runtime&) override { report(); }

private:
    void report() {
        if (!_trace || !_clip || _clip->currentFrame() == _shown) return;
        _shown = _clip->currentFrame();
        const std::string label = _clip->currentLabel();
        std::cout << "frame " << _shown << " label " << (label.empty() ? "-" : label) << '\n';
    }

    fs::path _file;
    std::optional<fs::path> _root;
    std::optional<std::string> _sound;
    bool _trace = false;
    std::string _contentPath;
    MovieLoaderPtr _loader;
    MovieClipPtr _clip;
    SoundPtr _playing;
    int _shown = 0;
};

} // namespace

int main(int argc, char** argv) {
    MovieView program;
    return runProgram(program, argc, argv);
}
