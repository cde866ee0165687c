#pragma once
#include "engine/Engine.h"
#include "engine/medias/MediaSwf.h"
#include "engine/timelines/PauseManager.h"
#include "engine/timelines/StoryLogic.h"
#include "engine/timelines/TimelineLinear.h"
#include "engine/timelines/TimelineManager.h"
#include "platform/core/runtime/Runtime.h"

#include <memory>
#include <string>

namespace modules::rec_00 {

// The title page's logic: the intro, the title picture, the welcome comment
// (said once per run of the program), then the wait, where the book opens
// chapter 1 and the mascot says the welcome again. The page's movie lies on
// the capsule itself, above the engine's layers. Made with `create`.
class CapsuleAlgo : public engine::StoryLogic, public std::enable_shared_from_this<CapsuleAlgo> {
public:
    explicit CapsuleAlgo(std::shared_ptr<engine::Engine> engine);
    static std::shared_ptr<CapsuleAlgo> create(const std::shared_ptr<engine::Engine>& engine);

    void labelATTENTE_INTRO();
    void initAnim();
    void label_00();
    void afficheSwf();
    void labelATTENTE();
    void go1();

    void sleep();
    void wake();
    void destroy();

    // Whether a title page of this run (the runtime's session) has started
    // the welcome comment.
    static bool commentPlayed(platform::Runtime& runtime);

    std::shared_ptr<engine::MediaSwf> mainClip;
    platform::MovieClipPtr mainTimeline;
    const engine::TimelineManagerPtr& timelineManager() const { return _timelineManager; }

private:
    void construct();
    // The clip at that path under the main clip; raises GameEngineError
    // naming the movie and the path when the movie lacks it.
    platform::MovieClipPtr pathOf(std::initializer_list<const char*> names) const;
    void playWelcome();
    void nextLabelLogged();

    std::shared_ptr<engine::Engine> _engine;
    engine::TimelineManagerPtr _timelineManager;
    engine::TimelineLinearPtr _timeline_;
    std::shared_ptr<engine::PauseManager> _pauseManager;
    engine::TimelineLinear::LabelsCallback labelsCallback;
};

} // namespace modules::rec_00
