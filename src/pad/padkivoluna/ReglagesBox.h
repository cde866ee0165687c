#pragma once
#include "engine/Engine.h"
#include "engine/initmovieclip/InteractiveMovie.h"
#include "engine/timelines/TimelineManager.h"
#include "platform/core/display/MovieClip.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pad::padkivoluna {

// The settings window: the display quality of the whole launcher among the
// stage's four levels, one button "BT_VIT_0n" each (1 low, 2 medium, 3 high,
// 4 best), the chosen one held at "E3" and deaf to the pointer. Built anew
// over the window movie's content clip at each opening; it closes itself
// from its close button "BT_FERMER" and tells the callback given to show.
class ReglagesBox : public platform::Object {
    struct Passkey {};

public:
    static constexpr std::array<const char*, 4> QUALITY_LEVELS = {"low", "medium", "high", "best"};

    // `templateId` changes nothing in this window: it removes no skin clip.
    static std::shared_ptr<ReglagesBox> create(const platform::MovieClipPtr& targetMC, const engine::EnginePtr& engine,
                                               engine::TimelineManagerPtr timelineManager,
                                               const std::string& templateId);
    ReglagesBox(Passkey, const platform::MovieClipPtr& targetMC, const engine::EnginePtr& engine,
                engine::TimelineManagerPtr timelineManager);

    // Keeps the callback and makes the content clip visible.
    void show(std::function<void()> callback);
    // Disarms and resets the window, then calls the callback; only the close
    // button calls it.
    void close();
    // Marks the level of the host's current quality (compared in upper case).
    void btsReglagesRefresh();

    // The button of level n (1 to 4), or null when the movie lacks it.
    engine::InteractiveMoviePtr levelButton(int n) const;

    std::string toString() const override { return "[object ReglagesBox]"; }

private:
    void build();
    void choose(int n);

    platform::MovieClipPtr targetMC;
    platform::MovieClipPtr _fenetre;
    engine::TimelineManagerPtr _timelineManager;
    std::weak_ptr<engine::Engine> _engine;
    engine::InteractiveMoviePtr _bt_fermer;
    std::function<void()> _callback;
    std::vector<engine::InteractiveMoviePtr> _bts_vit;
};

using ReglagesBoxPtr = std::shared_ptr<ReglagesBox>;

} // namespace pad::padkivoluna
