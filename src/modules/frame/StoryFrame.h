#pragma once
#include "engine/Engine.h"
#include "engine/medias/MediaSwf.h"
#include "engine/timelines/ClipAttachments.h"
#include "engine/timelines/PauseManager.h"
#include "engine/timelines/StoryLogic.h"
#include "engine/timelines/TimelineLinear.h"
#include "engine/timelines/TimelineManager.h"

#include <functional>
#include <memory>
#include <string>

namespace modules {

// The frame every story module's logic follows, the title page's and the
// chapters': the music, 12 frames a second, the main clip run label by label
// by a story sequencer that finds the logic's hooks by name, the first label;
// the host's sleep and wake; the destroy. What sets the title page apart
// from the chapters in these steps is its `Shape`; the chapters' menu, menu
// pause and flagged noises are ChapterAlgo's. Made with `create`, which runs
// the construction once the logic is owned (the sequencer holds it weakly).
class StoryFrame : public engine::StoryLogic, public std::enable_shared_from_this<StoryFrame> {
public:
    // The differences between the title page and the chapters.
    struct Shape {
        // How errors name the module and its main clip ("the chapter
        // REC122_02 has no main clip A_REC122_02").
        const char* moduleKind;
        const char* mainClipKind;
        // Chapters start their music only when their music setting is on;
        // the title page starts it whatever the setting says, and the engine
        // then applies the host's setting.
        bool musicFollowsSetting;
        // The engine layer that holds the main clip; none: the capsule
        // itself, with the engine's layers moved back above it so that the
        // subtitle band shows over the page.
        const char* mainLayer;
        // The host's sleep holds the "content" and "menu" layers and takes
        // the scene's pointer input; otherwise it holds the main clip only
        // and the page still takes presses.
        bool sleepHoldsLayers;
    };
    static constexpr Shape CHAPTER{"chapter", "main clip", true, "content", true};
    static constexpr Shape TITLE_PAGE{"title page", "main movie", false, nullptr, false};

    StoryFrame(std::shared_ptr<engine::Engine> engine, const Shape& shape);
    ~StoryFrame() override;

    template <class Logic>
    static std::shared_ptr<Logic> create(const std::shared_ptr<engine::Engine>& engine) {
        auto logic = std::make_shared<Logic>(engine);
        logic->construct();
        return logic;
    }

    // The host's pause, traced: held clips and sounds but the music, and
    // the story's next step; only after a sleep does a wake change anything.
    void sleep();
    void wake();
    // All the engine's sounds stop (a comment without its end action) and
    // the sequencer's frame listeners go.
    virtual void destroy();
    // The module change this module asked for failed: the module is made
    // usable again (the title page back at its wait, a chapter's menu
    // buttons pressable again).
    virtual void moduleChangeFailed() {}

    // Whether a pause holds the story.
    virtual bool storyPaused() const { return hostAsleep(); }
    bool hostAsleep() const { return _pauseManager != nullptr; }

    const std::shared_ptr<engine::Engine>& engine() const { return _engine; }
    const engine::TimelineManagerPtr& timelineManager() const { return _timelineManager; }

    std::shared_ptr<engine::MediaSwf> mainClip;
    platform::MovieClipPtr mainTimeline;
    std::string firstLabel;

protected:
    // The construction: hooks, music, frame rate, main clip, timeline
    // registry, sequencer, the module's own parts, first label, `begin`.
    void construct();
    // First step of the construction, the logic being owned by then: the
    // module offers its hooks and fills its label table.
    virtual void offerHooks() {}
    // Once the sequencer stands, before the first label: what the module
    // adds (the chapter menu).
    virtual void addParts() {}
    // The first step: the sequencer goes to the first label and stops there.
    virtual void begin();
    // At the host's sleep before anything is held, and at its wake (after a
    // sleep) before anything is woken.
    virtual void beforeHostSleep() {}
    virtual void beforeHostWake() {}
    // When the last pause ends and the story runs again.
    virtual void storyResumed() {}
    // The end of a pause: unless another pause still holds the story, the
    // sequencer runs what came due meanwhile, then `storyResumed`.
    void pauseEnded();

    // An operation of the logic as a hook, table entry or end action; the
    // logic is held weakly (the engine and the sequencer outlive no logic).
    template <class Logic>
    std::function<void()> call(void (Logic::*operation)()) {
        return [weak = std::weak_ptr<StoryFrame>(weak_from_this()), operation] {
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
        return [weak = std::weak_ptr<StoryFrame>(weak_from_this()), operation](const platform::Record& e) {
            if (auto logic = std::static_pointer_cast<Logic>(weak.lock())) ((*logic).*operation)(e);
        };
    }
    // The clip of a handler's record.
    static platform::MovieClipPtr clipOf(const platform::Record& e);

    // The engine's sounds by short code.
    void playNoise(const std::string& code, int loops = 0, std::function<void()> then = nullptr) const;
    void stopNoise(const std::string& code) const;
    void playComment(const std::string& code, std::function<void()> then) const;
    // The sequencer jumps to the label, stops there and handles it.
    void goToLabel(const std::string& label);

    std::shared_ptr<engine::Engine> _engine;
    engine::TimelineManagerPtr _timelineManager;
    engine::TimelineLinearPtr _timeline_;
    engine::TimelineLinear::LabelsCallback labelsCallback;
    // The host's pause, set from its sleep to its wake.
    std::shared_ptr<engine::PauseManager> _pauseManager;

private:
    Shape _shape;
};

} // namespace modules
