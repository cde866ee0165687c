#pragma once
// The fixture modules of tests/fixtures/modules copied into a scratch folder
// with their sounds, run by their real entry classes under a host that
// records its module requests, on the virtual clock at 12 frames a second.
#include "support/TestRuntime.h"
#include "capsule/CapsuleInitOptions.h"
#include "capsule/LoadLib.h"
#include "engine/EngineTestSupport.h"
#include "engine/medias/MediaSon.h"
#include "engine/text/Subtitles.h"
#include "platform/core/display/TextField.h"
#include "platform/core/runtime/Trace.h"
#include "platform/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace moduletest {

namespace fs = std::filesystem;

template <class Capsule>
class ModuleTest : public ::testing::Test {
protected:
    audiotest::ScratchDir dir;
    TestRuntime rt{{dir.path(), 800, 600, 12}};
    platform::TraceCapture traces;
    std::shared_ptr<enginetest::TestApp> host;
    std::shared_ptr<Capsule> capsule;

    // Copies the fixtures and writes the module's sounds: name, length in ms.
    // `prepare` may change the copied files before the module starts.
    void startModule(const std::string& module, const std::vector<std::pair<std::string, double>>& sounds,
                     const std::function<void(const fs::path& moduleDir)>& prepare = nullptr) {
        fs::copy(fs::path(FIXTURES_DIR) / "modules", dir.path(), fs::copy_options::recursive);
        startCopied(module, sounds, prepare);
    }
    // The bundled story's module folder, its own sounds included.
    void startBundledModule(const std::string& module,
                            const std::function<void(const fs::path& moduleDir)>& prepare = nullptr) {
        const fs::path to = dir.path() / "DATA/REC122" / module;
        fs::create_directories(to);
        fs::copy(fs::path(CONTENT_DIR) / "DATA/REC122" / module, to,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        startCopied(module, {}, prepare);
    }
    void startCopied(const std::string& module, const std::vector<std::pair<std::string, double>>& sounds,
                     const std::function<void(const fs::path& moduleDir)>& prepare) {
        if (prepare) prepare(dir.path() / "DATA/REC122" / module);
        const fs::path sons = dir.path() / "DATA/REC122" / module / "sons";
        fs::create_directories(sons);
        for (const auto& [name, ms] : sounds)
            audiotest::writeSound(sons / (name + ".wav"), audiotest::kWav16, 22050, 1, static_cast<long>(ms * 22.05),
                                  audiotest::tone(440, 22050, 0.3));
        ::capsule::registerEngineClass(rt.classes());
        host = enginetest::makeHostApp();
        host->acceptsChangeModule = true;
        host->setConfig(std::make_shared<engine::Config>()); // the host's music setting: on
        capsule = std::make_shared<Capsule>();
        host->addChild(capsule);
        ::capsule::CapsuleInitOptions init;
        init.context = enginetest::rootContext(host, "config.xml");
        init.modulePath = "DATA/REC122/" + module + "/";
        bool ready = false;
        init.callback = [&ready] { ready = true; };
        capsule->init(init);
        for (int i = 0; i < 200 && !ready; ++i) rt.runFrames(1);
        ASSERT_TRUE(ready) << "the module's engine did not start";
    }
    // Replaces the first `from` in a copied file.
    static void rewrite(const fs::path& file, const std::string& from, const std::string& to) {
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        std::string s = text.str();
        const auto at = s.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        s.replace(at, from.size(), to);
        std::ofstream(file) << s;
    }
    // A host always ends a module with destroy; the capsule's engine lets go of it then.
    void TearDown() override {
        if (capsule) capsule->destroy();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.advanceBy(rt.frameInterval());
    }
    void ms(double t) { frames(static_cast<int>(t / rt.frameInterval()) + 1); }
    void clickAt(double x, double y) {
        rt.stage()->pointerMove(x, y);
        rt.stage()->pointerPress(x, y);
        rt.stage()->pointerRelease(x, y);
    }
    // The numMod of each request the host received.
    std::vector<int> requestedModules() const {
        std::vector<int> out;
        for (const auto& r : host->changeRequests) out.push_back(static_cast<int>(r.get("numMod").asNumber()));
        return out;
    }
    std::shared_ptr<engine::MediaSon> sound(const std::string& id) const {
        platform::Record r{{"id", id}};
        return std::dynamic_pointer_cast<engine::MediaSon>(capsule->engine()->getMedia(r));
    }
    bool playing(const std::string& id) const {
        auto s = sound(id);
        return s && s->isPlaying();
    }
    bool traced(const std::string& fragment) const { return traces.contains(fragment); }
};

} // namespace moduletest
