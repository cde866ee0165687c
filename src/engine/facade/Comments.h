#pragma once
#include "engine/facade/EnginePart.h"
#include "engine/facade/MusicLevel.h"
#include "platform/core/display/Sprite.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/values/Value.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class MediaSon;

// The engine's spoken comments. One comment plays at a time: it shows its
// subtitle, lowers the music to 0.2 and, unless its `zapBlock` is
// "NOZAP_NOBLOCK", lays a click catcher on top of `levelCZ` that skips it
// once a click comes later than MIN_ZAP_INTERVAL after its start or the last
// accepted skip (one clock for every engine). A mascot comment makes the
// application object talk while it plays.
class Comments : EnginePart {
public:
    Comments(platform::Object& owner, Config& config, const MusicLevel& music)
        : EnginePart(owner, config), _music(music) {}

    // From the engine's init on: the application object, and a click clock
    // that starts now.
    void start();
    void setLevelCZ(const platform::ContainerPtr& level) { _levelCZ = level; }

    // Makes `sound` the current comment (ending the one before silently) and
    // plays it with the request's `callback`, `loops` and `zapBlock`.
    void startComment(const std::shared_ptr<MediaSon>& sound, const platform::Record& request);
    // The operations of the same names on Engine.
    void stopComment();
    void stopAllComments(const std::vector<std::shared_ptr<MediaSon>>& soundsOfStore) const;
    void pauseComment();
    void wakeComment();

    bool playing() const { return _commentPlaying != nullptr; }
    // Shows or hides the subtitle band (the setting is the caller's).
    void setSubtitleBandVisible(bool on) const;

private:
    static constexpr std::int32_t MIN_ZAP_INTERVAL = 1600;
    // The clock time a click on a catcher must pass to skip the comment: one
    // clock for every engine of the run, kept in the runtime's session.
    std::int32_t& nextClickTime() const;
    std::int32_t clockNow() const;

    // The end of the current comment: by itself, or skipped by a click.
    void sound_complete();
    // Ends the current comment (there must be one), traced with `traceWord`,
    // and hands back its end action, which the caller runs or drops.
    std::function<void()> endComment(const char* traceWord);
    // The request's `zapBlock`, else the one the comment's resource element
    // in the data file gives ("" when neither does).
    static std::string zapBlockOf(const MediaSon& sound, const platform::Record& request);
    void showCatcher(const std::string& soundId);
    void onCatcherClick();
    void removeCatcher();
    void listenToCommentEnd(const std::shared_ptr<MediaSon>& sound);
    void stopListeningToCommentEnd();
    // Whether the current comment is a mascot comment (traced when it is).
    bool testSpecialComment() const;
    void mascot(bool talking) const;
    void showSubtitle(const std::string& soundId) const;
    void hideSubtitle() const;

    const MusicLevel& _music;
    std::shared_ptr<MediaSon> _commentPlaying;
    std::shared_ptr<platform::Sprite> cz;
    std::function<void()> _actionFinComment;
    double _commentPausePosition = std::nan("");
    // Weak: the application object owns the engine.
    std::weak_ptr<platform::DisplayObjectContainer> _levelCZ;
    platform::EventHandler _commentEndHandler;
    std::weak_ptr<MediaSon> _commentListened;
};

} // namespace engine
