#pragma once
#include "engine/initmovieclip/InteractiveMovie.h"
#include "engine/timelines/ClipAttachments.h"
#include "modules/chapter/CommonREC.h"
#include "modules/frame/StoryFrame.h"

#include <string>
#include <string_view>
#include <vector>

namespace modules {

// The frame every chapter logic follows: the story frame with the main clip
// in the "content" layer, the chapter menu, the menu's pause and its
// stacking with the host's, the noises the logic starts itself, and the end
// of the chapter. Made with `create`.
class ChapterAlgo : public StoryFrame {
public:
    explicit ChapterAlgo(std::shared_ptr<engine::Engine> engine);
    ~ChapterAlgo() override;

    // After the last label: traced, then the menu's end of the chapter.
    void endMODULE() override;
    // The menu's pause and play.
    void sleepMENU(bool pauseSounds = true);
    void wakeMENU();
    // The frame's destroy, then the menu's.
    void destroy() override;
    // The menu may ask for a module again.
    void moduleChangeFailed() override;

    static std::string G2D(int n);

    // Whether a pause (the host's or the menu's) holds the story.
    bool storyPaused() const override { return _pauseManager_ || hostAsleep(); }

    const CommonRECPtr& commonMenu() const { return _commonMenu; }

protected:
    // The chapter menu, its pause and play calling the menu's pause and wake.
    void addParts() override;
    // Flagged noises stop before the host's pause and play again at its
    // wake, unless the menu's pause still holds the story.
    void beforeHostSleep() override;
    void beforeHostWake() override;
    // A button with a roll-over noise and a press noise (the sacks, the
    // jars), wrapped anew and shown at rest: its codes are kept with it as
    // `pSonRoll` and `pSonClic`, and the roll noise plays while the pointer
    // is over it. The caller adds the press and arms it.
    engine::InteractiveMoviePtr wrapNoisyButton(const platform::MovieClipPtr& clip, const std::string& rollCode,
                                                const std::string& clicCode);
    // Its press: disarmed and deaf to the pointer, the roll noise stops and
    // the press noise plays.
    void takeNoisyButton(const platform::MovieClipPtr& clip);
    // The main clip's child clip of that name, or null.
    platform::MovieClipPtr gameClip(const std::string& name) const;
    // Whether the main clip holds every clip that the game of `label` needs.
    // When one lacks, an error names the module, the clip and the label, and
    // the story goes on at `goOn`, the label that the game leads to.
    bool gameClipsThere(const std::vector<std::string>& names, const std::string& label, const std::string& goOn);

    // Noises the logic starts itself: a flagged noise is stopped by both
    // pauses before they run, and played again from its start by both wakes.
    // The flag clears when the noise ends by itself.
    void playFlaggedNoise(const std::string& code, int loops = 0);
    // A noise whose flag stays on until `stopFlaggedNoise`, whatever the
    // sound does; the wakes play it again with `replayLoops`.
    void playNoiseUntilStopped(const std::string& code, int loops, int replayLoops);
    // Clears the flag (the noise is over) and stops the noise.
    void stopFlaggedNoise(const std::string& code);
    bool noiseFlagged(const std::string& code) const;

    CommonRECPtr _commonMenu;
    // The menu's pause, set from its sleep to its wake.
    std::shared_ptr<engine::PauseManager> _pauseManager_;

private:
    struct FlaggedNoise {
        std::string code;
        int replayLoops = 0;
        bool flag = false;
        bool untilStopped = false;
    };
    // Flags the noise (a new entry for a new code) and sets how it replays.
    void flagNoise(const std::string& code, int replayLoops, bool untilStopped);
    FlaggedNoise* flagged(const std::string& code);
    void startNoise(const std::string& code, int loops);
    void stopFlaggedNoises() const;
    void replayFlaggedNoises();
    // A text that the logic keeps with a clip (`pSonRoll`...), or "".
    static std::string clipText(const platform::MovieClipPtr& clip, std::string_view key);
    void noisyRollOver(const platform::Record& e);
    void noisyRollOut(const platform::Record& e);

    std::vector<FlaggedNoise> _flaggedNoises;
};

} // namespace modules
