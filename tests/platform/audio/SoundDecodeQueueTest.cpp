// Sounds decoded off the frame loop: the frame loop sees the same results in
// the same order as a decode done there, and a queue that ends leaves no
// waiter hanging.
#include "platform/audio/AudioTestSupport.h"
#include "platform/audio/SoundDecodeQueue.h"
#include "platform/audio/SoundDecoder.h"

#include <chrono>

namespace {

using namespace audiotest;

std::vector<std::uint8_t> fileBytes(const fs::path& file) {
    const std::string s = readBytes(file);
    return {s.begin(), s.end()};
}

// The files differ in format, rate, channels and length, so their decodes take different times.
// The order of events must still be the order of the load() calls, failures included.
TEST_F(SoundTest, SoundsLoadingTogetherFinishInTheirOrderWithWhatADecodeOnTheLoopGives) {
    std::vector<std::string> files;
    for (int i = 0; i < 12; ++i) {
        const int rate = i % 3 == 0 ? 22050 : i % 3 == 1 ? 44100 : 32000;
        files.push_back("s" + std::to_string(i) + (i % 2 ? ".mp3" : ".wav"));
        writeSound(dir.path() / files.back(), i % 2 ? kMp3 : kWav16, rate, 1 + i % 2, rate / 4 + 100 * i,
                   tone(220 + 20 * i, rate));
    }
    writeBytes(dir.path() / "junk.mp3", std::string(3000, 'x'));
    // The lower index goes in first, so that the second insertion does not move it: the junk file
    // stays at 5 and the missing one lands at 9, the two places marked as errors below.
    files.insert(files.begin() + 5, "junk.mp3");
    files.insert(files.begin() + 9, "missing.wav");

    std::vector<std::string> order;
    std::vector<SoundPtr> sounds;
    for (const auto& file : files) {
        auto sound = std::make_shared<Sound>(rt);
        // `order` is captured by reference and outlives the drain, while `file` is copied because
        // the loop variable is gone when the event arrives.
        sound->on(Event::COMPLETE, [&order, file](Event&) { order.push_back(file); });
        sound->on(ErrorEvent::IO_ERROR, [&order, file](Event&) { order.push_back(file + ": ioError"); });
        sound->load(file);
        sounds.push_back(sound);
    }
    rt.drainCompletions();

    std::vector<std::string> expected = files;
    expected[5] += ": ioError";
    expected[9] += ": ioError";
    EXPECT_EQ(order, expected);
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i == 5 || i == 9) continue;
        SCOPED_TRACE(files[i]);
        // Decodes the same bytes directly on this thread. The samples are 16-bit integers, so the
        // comparison is exact, with no tolerance.
        const DecodedSound plain = decodeSound(fileBytes(dir.path() / files[i]), files[i]);
        ASSERT_TRUE(sounds[i]->loaded());
        EXPECT_EQ(sounds[i]->data()->samples, plain.data->samples);
    }
}

TEST(SoundDecodeQueue, EndingWithDecodesQueuedLeavesEveryFutureReady) {
    const std::vector<std::uint8_t> junk(2000, 'x');
    // Declared outside the block so that the futures outlive the queue they came from.
    std::vector<std::shared_future<DecodedSound>> results;
    {
        SoundDecodeQueue queue(1);
        for (int i = 0; i < 20; ++i) results.push_back(queue.decode(junk, "junk " + std::to_string(i)));
    }
    for (auto& result : results) {
        // A wait of zero seconds only asks for the state. Asserting it before get() turns an
        // abandoned future into a failure instead of a test that hangs.
        ASSERT_EQ(result.wait_for(std::chrono::seconds(0)), std::future_status::ready);
        // How many decodes finish before the queue ends depends on timing, so either exception is
        // accepted. A dropped decode shows up as the future_error of a broken promise.
        try {
            result.get();
            ADD_FAILURE() << "junk decoded";
        } catch (const SoundDecodeError& e) { // decoded before the end
            EXPECT_NE(std::string(e.what()).find("junk"), std::string::npos);
        } catch (const std::future_error&) { // dropped at the end
        }
    }
}

} // namespace
