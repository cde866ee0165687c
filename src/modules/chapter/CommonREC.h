#pragma once
#include "capsule/AbstractMenuCapsule.h"
#include "engine/Engine.h"
#include "engine/initmovieclip/InteractiveMovie.h"
#include "engine/medias/MediaSwf.h"
#include "engine/timelines/Timeline.h"
#include "engine/timelines/TimelineManager.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace modules {

// The chapter menu: the bar "MENU" of the chapter's movie "MENU_REC" with the
// mascot WEMPO, the previous and next buttons BT_G and BT_D, and the pause
// and play buttons BT_PAUSE and BT_PLAY. It pauses and wakes the story
// through the chapter logic and asks the host for the previous or next
// module, or for the title page after the last chapter. One per chapter.
class CommonREC : public platform::Object, public capsule::MascotMenu {
public:
    using Action = std::function<void()>;

    // Shows the menu movie in the "menu" layer, moves the comment click
    // catcher to the "content" layer and arms the buttons. Raises
    // GameEngineError naming the movie when it or one of its clips is missing.
    static std::shared_ptr<CommonREC> create(const std::shared_ptr<engine::Engine>& engine,
                                             engine::TimelineManagerPtr timelineManager);
    CommonREC(const std::shared_ptr<engine::Engine>& engine, engine::TimelineManagerPtr timelineManager);

    void setFunctionSleep(Action sleep) { _sleep = std::move(sleep); }
    void setFunctionWake(Action wake) { _wake = std::move(wake); }

    // The mascot, for the chapters' games.
    void activeMASC();
    void desactiveMASC();
    void finCommentMASC();
    // While a mascot comment plays: speaking (frame 2) / silent (frame 1).
    void talk() override;
    void talkEnd() override;

    // The end of a chapter: the title page after the last one, else the next.
    void endMODULE();
    void goNextModule();
    void goLastModule();
    void finRecit();

    void initMASC();
    void activeBT_PAUSE();
    void activeBT_PLAY();
    // Nothing: the engine destroys the menu movie with itself.
    void destroy() {}

    void setCommentClicMASC(std::string code) { commentClicMASC = std::move(code); }
    void setfunctionClicMASC(Action a) { _functionClicMASC = std::move(a); }
    void setfunctionClicMASCend(Action a) { _functionClicMASCend = std::move(a); }

    // The number of chapters: the one whose module number equals it ends the story.
    std::uint32_t nbModInRec = 5;
    std::string commentClicMASC = "JEU_R_BI";

    std::shared_ptr<engine::MediaSwf> menu;
    platform::MovieClipPtr _timeline_;
    engine::TimelinePtr menuTL;
    platform::MovieClipPtr sousMENU;
    engine::TimelinePtr sousMENUtl;
    platform::MovieClipPtr MASC;
    engine::TimelinePtr MASCtl;
    platform::MovieClipPtr BT_G;
    engine::TimelinePtr BT_Gtl;
    platform::MovieClipPtr BT_D;
    engine::TimelinePtr BT_Dtl;
    engine::InteractiveMoviePtr BT_PAUSE;
    engine::InteractiveMoviePtr BT_PLAY;

    // Whether a module change was asked for already (the menu asks once).
    bool moduleRequested() const { return _moduleRequested; }
    // The change asked for could not be made: the menu may ask again, and
    // the previous and next buttons take presses again.
    void moduleRequestFailed();

    std::string toString() const override { return "[object CommonREC]"; }

private:
    void build();
    void initF_G();
    void activeF_G();
    void initF_D();
    void activeF_D();
    // Both buttons stop taking presses, the noise plays, then `then`.
    void leaveWith(const std::string& noise, Action then);
    // The one module request of this chapter; later ones are dropped.
    void requestModule(std::uint32_t numMod);
    platform::MovieClipPtr menuChild(const std::string& name) const;
    // The clip's press action: `onPress` on this menu, held weakly.
    void setPress(const platform::MovieClipPtr& clip, std::function<void(CommonREC&)> onPress);
    // Arms a clip as a button whose press runs `onPress`.
    void armButton(const platform::MovieClipPtr& clip, std::function<void(CommonREC&)> onPress);
    void armInteractive(const engine::InteractiveMoviePtr& button, std::function<void(CommonREC&)> onPress);

    std::weak_ptr<engine::Engine> _engine;
    engine::TimelineManagerPtr _timelineManager;
    Action _sleep;
    Action _wake;
    Action _functionClicMASC;
    Action _functionClicMASCend;
    // The arming steps, by "frame_" + the menu movie's frame; the menu uses frame 1.
    std::map<std::string, std::vector<void (CommonREC::*)()>> initSelonLabel;
    int frame = 1;
    bool _moduleRequested = false;
};

using CommonRECPtr = std::shared_ptr<CommonREC>;

} // namespace modules
