#pragma once
#include "engine/Engine.h"
#include "engine/initmovieclip/InteractiveMovie.h"
#include "engine/medias/MediaSwf.h"
#include "engine/timelines/ClipAttachments.h"
#include "engine/timelines/PauseManager.h"
#include "engine/timelines/StoryLogic.h"
#include "engine/timelines/TimelineLinear.h"
#include "engine/timelines/TimelineManager.h"
#include "modules/chapter/CommonREC.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace modules {

// The frame every chapter logic follows: the main clip in the "content"
// layer run label by label by a story sequencer that finds the logic's hooks
// by name, the chapter menu, the two pauses (the host's sleep and the menu's
// pause) and their stacking, the noises the logic starts itself, and the end
// of the chapter. Made with `create`, which runs the construction once the
// logic is owned (the sequencer and the menu hold it weakly).
class ChapterAlgo : public engine::StoryLogic, public std::enable_shared_from_this<ChapterAlgo> {
public:
    explicit ChapterAlgo(std::shared_ptr<engine::Engine> engine);
    ~ChapterAlgo() override;

    template <class Logic>
    static std::shared_ptr<Logic> create(const std::shared_ptr<engine::Engine>& engine) {
        auto logic = std::make_shared<Logic>(engine);
        logic->construct();
        return logic;
    }

    // After the last label: traced, then the menu's end of the chapter.
    void endMODULE() override;
    // The menu's pause and play.
    void sleepMENU(bool pauseSounds = true);
    void wakeMENU();
    // The host's pause.
    void sleep();
    void wake();
    void destroy();

    static std::string G2D(int n);

    // Whether a pause (the host's or the menu's) holds the story.
    bool storyPaused() const { return _pauseManager_ || _pauseManager; }

    const std::shared_ptr<engine::Engine>& engine() const { return _engine; }
    const CommonRECPtr& commonMenu() const { return _commonMenu; }
    const engine::TimelineManagerPtr& timelineManager() const { return _timelineManager; }

    std::shared_ptr<engine::MediaSwf> mainClip;
    platform::MovieClipPtr mainTimeline;
    std::string firstLabel;

protected:
    // The construction; chapters that begin otherwise override `begin`.
    void construct();
    // First step of the construction, the logic being owned by then: the
    // chapter offers its hooks and fills its label table.
    virtual void offerHooks() {}
    // When the last pause ends and the story runs again.
    virtual void storyResumed() {}
    // An operation of the logic as a hook, table entry or end action; the
    // logic is held weakly (the engine and the sequencer outlive no logic).
    template <class Logic>
    std::function<void()> call(void (Logic::*operation)()) {
        return [weak = std::weak_ptr<ChapterAlgo>(weak_from_this()), operation] {
            if (auto logic = std::static_pointer_cast<Logic>(weak.lock())) ((*logic).*operation)();
        };
    }
    template <class Logic>
    void offer(const std::string& name, void (Logic::*operation)()) {
        addHook(name, call(operation));
    }
    // The same for a handler of an armed clip, called with {mc: the clip}.
    template <class Logic>
    engine::ClipHandler handler(void (Logic::*operation)(const platform::Record&)) {
        return [weak = std::weak_ptr<ChapterAlgo>(weak_from_this()), operation](const platform::Record& e) {
            if (auto logic = std::static_pointer_cast<Logic>(weak.lock())) ((*logic).*operation)(e);
        };
    }
    // The clip of a handler's record.
    static platform::MovieClipPtr clipOf(const platform::Record& e);
    // A button with a roll-over noise and a press noise (the sacks, the
    // jars), wrapped anew and shown at rest: its codes are kept with it as
    // `pSonRoll` and `pSonClic`, and the roll noise plays while the pointer
    // is over it. The caller adds the press and arms it.
    engine::InteractiveMoviePtr wrapNoisyButton(const platform::MovieClipPtr& clip, const std::string& rollCode,
                                                const std::string& clicCode);
    // Its press: disarmed and deaf to the pointer, the roll noise stops and
    // the press noise plays.
    void takeNoisyButton(const platform::MovieClipPtr& clip);
    // The engine's sounds by short code.
    void playNoise(const std::string& code, int loops = 0) const;
    void stopNoise(const std::string& code) const;
    void playComment(const std::string& code, std::function<void()> then) const;
    // The sequencer jumps to the label, stops there and handles it.
    void goToLabel(const std::string& label);
    // The main clip's child clip of that name, or null.
    platform::MovieClipPtr gameClip(const std::string& name) const;
    // Whether the main clip holds every clip that the game of `label` needs.
    // When one lacks, an error names the module, the clip and the label, and
    // the story goes on at `goOn`, the label that the game leads to.
    bool gameClipsThere(const std::vector<std::string>& names, const std::string& label, const std::string& goOn);
    // The first step: the sequencer goes to the first label and stops there.
    virtual void begin();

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

    std::shared_ptr<engine::Engine> _engine;
    engine::TimelineManagerPtr _timelineManager;
    engine::TimelineLinearPtr _timeline_;
    engine::TimelineLinear::LabelsCallback labelsCallback;
    CommonRECPtr _commonMenu;
    // The host's pause and the menu's, each set from its sleep to its wake.
    std::shared_ptr<engine::PauseManager> _pauseManager;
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
