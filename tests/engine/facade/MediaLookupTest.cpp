// The engine's media lookups: by id, declared on the fly, loaded on demand, by short code.
#include "support/TestRuntime.h"
#include "engine/EngineTestSupport.h"

#include "engine/managers/MediasManager.h"
#include "engine/medias/MediaImage.h"
#include "engine/medias/MediaSwf.h"
#include "platform/core/runtime/Trace.h"

#include <gtest/gtest.h>

using namespace enginetest;
using engine::MediaSwf;
using platform::Record;
using platform::Value;

namespace {

// Has a runtime but no engine: the test builds its application object and starts the engine
// itself, with the root path it needs.
class MediaLookupOf : public ::testing::Test {
protected:
    TestRuntime rt{{kStartupRoot, 800, 600, 24}};
    platform::TraceCapture traces;
};

using LookupInReadyEngine = ReadyModuleEngine;

// Records what a getMedia callback received, and whether it came before the call returned.
struct CallbackProbe {
    // Counted apart from the value, so that a callback given nothing can be told from one that
    // never came.
    int calls = 0;
    Value received;
    // The function captures this probe by address, so the probe must stay alive and in place until
    // the last callback, which can come frames after the call.
    Value function() {
        return Value(platform::Function([this](const platform::List& args) {
            ++calls;
            received = args.empty() ? Value() : args[0];
            return Value();
        }));
    }
};

TEST_F(LookupInReadyEngine, GetMediaAnswersAtOnceUnlessAskedToLoad) {
    CallbackProbe unknown;
    Record missing{{"id", "NOPE"}, {"callback", unknown.function()}};
    // An unknown id without type and path declares nothing: the result is null, and the callback
    // still runs once before the call returns.
    EXPECT_EQ(engine->getMedia(missing), nullptr);
    EXPECT_EQ(unknown.calls, 1);
    EXPECT_TRUE(unknown.received.isNull());

    CallbackProbe declared;
    // Type and path turn the lookup into a declaration. The medium is registered under its id and
    // handed to the callback at once, but its data is not loaded.
    Record declare{{"id", "A_REC122_04_NEW"}, {"type", "swf"}, {"path", "DATA/REC122/REC122_04/NEW.movie"},
                   {"callback", declared.function()}};
    auto media = engine->getMedia(declare);
    ASSERT_NE(media, nullptr);
    EXPECT_FALSE(media->isReady);
    EXPECT_EQ(declared.calls, 1);
    EXPECT_EQ(declared.received.objectAs<engine::Media>(), media);
    EXPECT_EQ(engine->config()->mediasManager->getMedias("A_REC122_04_NEW"), media);
    EXPECT_TRUE(media->data.isAbsent());

    // Found but not ready, without initIfNotReady: returned as it is, nothing loads.
    CallbackProbe again;
    Record lookup{{"id", "A_REC122_04_NEW"}, {"callback", again.function()}};
    EXPECT_EQ(engine->getMedia(lookup), media);
    EXPECT_EQ(again.calls, 1);
    // Gives a load that was wrongly queued time to appear in the trace.
    rt.runFrames(2);
    EXPECT_FALSE(traces.contains("load A_REC122_04_NEW"));
}

// The callback means that the attempt is over, not that it succeeded. It receives the same medium
// getMedia returned, with isReady still false, so callers have to look at that flag.
TEST_F(LookupInReadyEngine, AnImageAskedToLoadThatCannotBeReadStillCallsBackNotReady) {
    CallbackProbe probe;
    Record image{{"id", "I_REC122_04_LOST"}, {"type", "png"}, {"path", "DATA/REC122/REC122_04/lost.png"},
                 {"initIfNotReady", true}, {"callback", probe.function()}};
    auto media = engine->getMedia(image);
    EXPECT_EQ(probe.calls, 0) << "the load completes later";
    rt.runFrames(2);
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(probe.received.objectAs<engine::Media>(), media);
    EXPECT_FALSE(media->isReady);
    EXPECT_TRUE(traces.contains("DATA/REC122/REC122_04/lost.png"));
}

TEST_F(LookupInReadyEngine, ShortCodesBuildIdsAndWriteThemBack) {
    Record options;
    // The short code is put behind the prefix as it is, even when it looks like the start of an
    // id; that explains the doubled A_REC122_04 in the result.
    auto movie = engine->getMediaSwf("A_REC122_04", options);
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(options.get("id"), Value("A_REC122_04_A_REC122_04"));

    // An "I_" id that names a movie gives no image, while the callback still hears the medium.
    Record declare{{"id", "I_REC122_04_PIC"}, {"type", "swf"}, {"path", "PIC.movie"}};
    engine->getMedia(declare);
    CallbackProbe probe;
    Record asImage{{"callback", probe.function()}};
    // The id is built and found, but the medium is a movie, so the typed result is null. The
    // callback gets the medium before that distinction matters, which the cast to MediaSwf
    // confirms.
    EXPECT_EQ(engine->getMediaImage("PIC", asImage), nullptr);
    EXPECT_EQ(asImage.get("id"), Value("I_REC122_04_PIC"));
    EXPECT_NE(probe.received.objectAs<MediaSwf>(), nullptr);
}

TEST_F(MediaLookupOf, AShortCodeFindsTheModulesOwnMovie) {
    auto app = makeLoneCapsule();
    // The root path names REC122_02, and the ids built from short codes carry that module's name.
    auto started = startEngine(rootContext(app, "DATA/REC122/REC122_02/"));
    ASSERT_EQ(started->readyCalls, 1);
    Record options;
    auto menu = started->engine->getMediaSwf("MENU_REC", options);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->id, "A_REC122_02_MENU_REC");
    EXPECT_EQ(options.get("id"), Value("A_REC122_02_MENU_REC"));
    // The options may be left out. An unknown code gives null rather than an empty medium.
    EXPECT_EQ(started->engine->getMediaSwf("NO_SUCH_CODE"), nullptr);
}

} // namespace
