// The SDL audio device (the dummy driver under CTest): it opens, pulls the
// mixer from its own thread, and the end still reaches the frame loop thread.
#include "support/TestRuntime.h"
#include "platform/audio/AudioTestSupport.h"
#include "platform/sdl/SdlAudioOutput.h"

#include <chrono>
#include <thread>

namespace {

using namespace audiotest;

TEST(SdlAudioOutput, PlaysASoundOnTheDeviceAndEndsOnTheFrameLoopThread) {
    ScratchDir dir;
    writeSound(dir.path() / "beep.wav", kWav16, 22050, 1, 2205, tone(880, 22050)); // 100 ms
    TestRuntime rt({dir.path(), 800, 600, 24});
    auto sound = std::make_shared<Sound>(rt);
    sound->load("beep.wav");
    rt.drainCompletions();
    ASSERT_TRUE(sound->loaded());

    ASSERT_TRUE(useSdlAudioOutput(rt));
    AudioEngine& engine = AudioEngine::in(rt);
    ASSERT_NE(engine.output(), nullptr);
    EXPECT_NE(engine.output()->name().find("SDL audio"), std::string::npos);

    const auto mainThread = std::this_thread::get_id();
    bool ended = false;
    std::thread::id endThread;
    auto channel = sound->play();
    channel->on(Event::SOUND_COMPLETE, [&](Event&) {
        ended = true;
        endThread = std::this_thread::get_id();
    });
    // The device plays at its own pace; wait for it within a generous bound.
    for (int i = 0; i < 1000 && !ended; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        rt.advanceBy(5);
    }
    ASSERT_TRUE(ended);
    EXPECT_EQ(endThread, mainThread);
    EXPECT_DOUBLE_EQ(channel->position(), 100);
    EXPECT_GE(engine.mixer().framesMixed(), framesForMs(100));

    // Back to the headless sink: it goes on from the current clock time.
    engine.setOutput(nullptr);
    const auto before = engine.mixer().framesMixed();
    rt.advanceBy(10);
    EXPECT_EQ(engine.mixer().framesMixed(), before + framesForMs(10));
}

} // namespace
