// capture-mix: plays the story headless as verbel-host does (the in-app host
// document Main, the story modules, the same seed) and writes the whole sound
// mix to a WAV file, exactly what the mixer hands an output (44.1 kHz stereo,
// 32-bit float, after the final soft clip), for measuring levels.
//
//   capture-mix OUT.wav --headless [--content DIR] [--seed N] [--seconds S | --frames N] [--input FILE] ...
//
// Prints one line at the end: the length, the peak and the samples at full
// scale (there should be none).
#include "hostforapp/Main.h"
#include "modules/Modules.h"
#include "platform/audio/AudioEngine.h"
#include "platform/driver/Driver.h"

#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace fs = std::filesystem;
using namespace platform;

namespace {

class CaptureMix : public Program {
public:
    ~CaptureMix() override {
        if (_wav) sf_close(_wav);
    }

    ProgramUsage usage() override {
        return {"capture-mix",
                "OUT.wav",
                "Plays the story headless as verbel-host does and writes the sound mix to OUT.wav\n"
                "(44.1 kHz stereo float, as the mixer hands it to an output).",
                {{"--content", "DIR", "the folder of config.xml and the DATA tree (default: the bundled content/)",
                  [this](const std::string& v) { _content = v; }},
                 {"--seed", "N", "seeds the story's random draws (default: 1, as verbel-host headless)",
                  [this](const std::string& v) { _seed = static_cast<std::uint64_t>(wholeNumberOption("--seed", v)); }}},
                [this](const std::string& a) {
                    if (!_out.empty()) throw UsageError("unexpected argument \"" + a + "\" (one OUT.wav)");
                    _out = a;
                }};
    }

    long long defaultHeadlessFrames() const override { return 24 * 60; }

    RuntimeOptions runtimeOptions(const DriverOptions& options) override {
        if (_out.empty()) throw UsageError("name the WAV file to write");
        if (!options.headless) throw UsageError("the mix is captured headless only: add --headless");
        const fs::path root = _content ? fs::path(*_content) : fs::path(VERBEL_CONTENT_DIR);
        if (!fs::is_regular_file(root / hostforapp::HostForApp::CONFIG_XML))
            throw std::runtime_error("content folder " + root.string() + " has no config.xml");
        return {fs::absolute(root), 800, 600, 24};
    }

    void load(Runtime& rt, const DriverOptions&) override {
        SF_INFO info{};
        info.samplerate = kMixRate;
        info.channels = kMixChannels;
        info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        _wav = sf_open(_out.c_str(), SFM_WRITE, &info);
        if (!_wav) throw std::runtime_error("cannot write " + _out + ": " + sf_strerror(nullptr));
        AudioEngine::in(rt).setCaptureHook([this](const float* samples, std::size_t frames) {
            sf_writef_float(_wav, samples, static_cast<sf_count_t>(frames));
            _frames += frames;
            for (std::size_t i = 0; i < frames * kMixChannels; ++i) {
                const float size = std::fabs(samples[i]);
                _peak = std::max(_peak, size);
                if (size >= 1.0f) ++_fullScale;
            }
        });
        rt.session().seedRandom(_seed.value_or(1));
        modules::registerClasses(rt.classes());
        _main = hostforapp::Main::create();
        rt.stage()->addChild(_main);
    }

    void report() const {
        if (!_wav) return;
        std::printf("%s: %.1f s, peak %.2f dBFS, %llu samples at full scale\n", _out.c_str(),
                    static_cast<double>(_frames) / kMixRate, _peak > 0 ? 20 * std::log10(_peak) : -INFINITY,
                    static_cast<unsigned long long>(_fullScale));
    }

private:
    std::string _out;
    std::optional<std::string> _content;
    std::optional<std::uint64_t> _seed;
    std::shared_ptr<hostforapp::Main> _main;
    SNDFILE* _wav = nullptr;
    std::uint64_t _frames = 0, _fullScale = 0;
    float _peak = 0;
};

} // namespace

int main(int argc, char** argv) {
    // The trace stays quiet without --trace: what the tool says is its last line.
    CaptureMix program;
    const int status = runProgram(program, argc, argv);
    program.report();
    return status;
}
