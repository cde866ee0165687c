// The real mix: a comment over the music, captured from the headless sink.
#include "engine/SoundTestSupport.h"

#include "engine/typeargument/CommentObject.h"

#include <cmath>

namespace {

class CommentOverMusic : public soundtest::SoundModule {
protected:
    // Mean music level over 100 ms windows of a span.
    std::vector<double> musicLevels(double fromMs, double toMs) const {
        std::vector<double> levels;
        for (double t = fromMs; t + 100 <= toMs; t += 100) levels.push_back(toneRms(440, t, t + 100));
        return levels;
    }
};

TEST_F(CommentOverMusic, TheMusicDropsTo0_2WhileTheCommentPlaysAndComesBackAfter) {
    start(soundtest::defaultResources(), true);
    platform::Record music{{"code", "MU"}};
    engine().playMusic(music);
    const double tMusic = rt.now();
    advanceTo(tMusic + 1000);
    const double tComment = rt.now();
    engine::CommentObject comment;
    comment.code = "00";
    bool ended = false;
    comment.callback = [&] { ended = true; };
    engine().playComment(comment);
    advanceTo(tComment + 4500);
    ASSERT_TRUE(ended);

    // The music file's tone: 0.5 peak, RMS 0.354 at full volume.
    const double full = 0.5 / std::sqrt(2.0);
    const double tolerance = 0.02 * full;
    for (double level : musicLevels(tMusic + 100, tComment - 100)) EXPECT_NEAR(level, full, tolerance);
    for (double level : musicLevels(tComment + 100, tComment + 2900)) EXPECT_NEAR(level, 0.2 * full, tolerance);
    for (double level : musicLevels(tComment + 3200, tComment + 4500)) EXPECT_NEAR(level, full, tolerance);

    // And the comment is heard over it, only while it plays.
    const double commentFull = 0.3 / std::sqrt(2.0);
    EXPECT_NEAR(toneRms(1000, tComment + 100, tComment + 2900), commentFull, 0.02 * commentFull);
    EXPECT_NEAR(toneRms(1000, tComment + 3200, tComment + 4500), 0, 0.01 * commentFull);
}

} // namespace
