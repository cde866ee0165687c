#pragma once
// A module "REC122_01" written at test time, whose data file preloads sine
// sounds (WAV), started on a lone capsule that counts the mascot's talk.
#include "support/TestRuntime.h"
#include "engine/EngineTestSupport.h"
#include "engine/config/Config.h"
#include "engine/managers/MediasManager.h"
#include "platform/audio/AudioEngine.h"
#include "engine/medias/MediaSon.h"
#include "engine/text/Subtitles.h"
#include "platform/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace soundtest {

namespace fs = std::filesystem;

constexpr int kRate = 44100;

struct SoundFile {
    std::string name; // under the module's "sons" folder
    double ms;
    double hz;
    double amplitude = 0.5;
};

struct SoundResource {
    std::string id;
    std::string file; // a SoundFile name
    std::string attributes = ""; // more of the resource element's attributes, as written
};

// Comments of 3 s at 1000 Hz, a music of 500 ms at 440 Hz (a whole number of
// periods, so its loops join without a click), noises of 400 ms at 660 Hz.
inline const std::vector<SoundFile> kFiles = {
    {"comment.wav", 3000, 1000, 0.3}, {"music.wav", 500, 440, 0.5}, {"noise.wav", 400, 660, 0.4}};

inline std::vector<SoundResource> defaultResources() {
    std::vector<SoundResource> r = {
        {"S_FR_REC122_01_00", "comment.wav"},  {"S_FR_REC122_01_01", "comment.wav"},
        {"S_FR_REC122_01_XBI", "comment.wav"}, {"B_REC122_01_MU", "music.wav"},
        {"B_REC122_01_MU2", "music.wav"},      {"B_REC122_01_B_PAS", "noise.wav"},
        {"B_REC122_01_B_AMB", "noise.wav"},    {"B_REC122_01_B_TOC", "noise.wav"},
    };
    for (const char* m : {"BI", "BZ", "ZE", "ZO", "SZ", "ZA"})
        r.push_back({std::string("S_FR_REC122_01_JEU_R_") + m, "comment.wav"});
    return r;
}

class TalkingApp : public enginetest::TestApp {
public:
    int talks = 0;
    int talkEnds = 0;
    void talk() override { ++talks; }
    void talkEnd() override { ++talkEnds; }
};

class SoundModule : public ::testing::Test {
protected:
    audiotest::ScratchDir dir;
    std::vector<float> mixed; // interleaved stereo from clock time 0
    TestRuntime rt{{dir.path(), 800, 600, 24}};
    platform::TraceCapture traces;
    std::shared_ptr<TalkingApp> app;
    std::shared_ptr<enginetest::Started> started;

    // Writes the module and starts its engine; the engine is ready afterwards.
    // `hostObject`: the object the capsule's host facade wraps (default: the capsule itself).
    void start(const std::vector<SoundResource>& resources = defaultResources(), bool capture = false,
               engine::ApplicationObjectPtr hostObject = nullptr) {
        if (capture)
            platform::AudioEngine::in(rt).setCaptureHook(
                [this](const float* s, std::size_t frames) { mixed.insert(mixed.end(), s, s + frames * 2); });
        const fs::path module = dir.path() / "DATA/REC122/REC122_01";
        fs::create_directories(module / "sons");
        for (const auto& f : kFiles)
            audiotest::writeSound(module / "sons" / f.name, audiotest::kWavFloat, kRate, 1,
                                  static_cast<long>(f.ms * kRate / 1000), audiotest::tone(f.hz, kRate, f.amplitude));
        std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<VerbelWeb><BackOffice><ModuleInfo id="REC122_01" src="REC122_01.movie" type="swfResExterne"/></BackOffice>
<Resources><ResourcesZip>)";
        for (const auto& r : resources)
            xml += "<Resource id=\"" + r.id + "\" src=\"sons/" + r.file + "\" type=\"mp3\" preload=\"true\" " +
                   r.attributes + "/>";
        xml += "</ResourcesZip></Resources><Module><FR><Sous-Titres>"
               "<st id=\"REC122_01_00\">Il était une fois§un petit cheval.</st>"
               "</Sous-Titres></FR><Config/></Module></VerbelWeb>";
        audiotest::writeBytes(module / "XML_REC122_01.xml", xml);
        audiotest::writeBytes(module / "localConfig.xml", R"(<xml src="XML_REC122_01.xml"/>)");

        app = std::make_shared<TalkingApp>();
        app->setHost(std::make_shared<engine::HostContainer>(hostObject ? hostObject : app));
        rt.stage()->addChild(app);
        started = enginetest::startEngine(enginetest::rootContext(app, "DATA/REC122/REC122_01/"));
        ASSERT_EQ(started->readyCalls, 1) << testing::PrintToString(started->errors);
    }

    engine::Engine& engine() { return *started->engine; }
    engine::Config& config() { return *started->engine->config(); }
    engine::MediaSonPtr sound(const std::string& id) {
        return std::dynamic_pointer_cast<engine::MediaSon>(config().mediasManager->getMedias(id));
    }
    double musicVolume() { return config().MusiqueFond ? config().MusiqueFond->volume() : -1; }
    // The subtitle on screen, or "" when the band shows none.
    std::string subtitle() {
        auto& band = *config().subtitlesBloc;
        return band.visible() && band.popupContainer()->visible() ? band.textField()->text() : "";
    }

    // The RMS level of one tone in the captured left channel over [fromMs,
    // toMs): the tone's part of the mix, taken by projecting the samples on
    // it (a window of whole periods of each tone lets the others drop out).
    double toneRms(double hz, double fromMs, double toMs) const {
        const auto first = static_cast<std::size_t>(fromMs * kRate / 1000);
        const auto last = static_cast<std::size_t>(toMs * kRate / 1000);
        EXPECT_LE(last * 2, mixed.size());
        double s = 0, c = 0;
        for (std::size_t i = first; i < last; ++i) {
            const double phase = 2 * std::numbers::pi * hz * static_cast<double>(i) / kRate;
            s += mixed[i * 2] * std::sin(phase);
            c += mixed[i * 2] * std::cos(phase);
        }
        const double amplitude = 2 * std::hypot(s, c) / static_cast<double>(last - first);
        return amplitude / std::sqrt(2.0);
    }

    // A click at the centre of the story area, at the current clock time.
    void click() {
        rt.stage()->pointerPress(400, 300);
        rt.stage()->pointerRelease(400, 300);
    }
    void advanceTo(double ms) { rt.advanceTo(ms); }
    void advanceBy(double ms) { rt.advanceBy(ms); }
};

} // namespace soundtest
