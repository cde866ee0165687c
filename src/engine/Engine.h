#pragma once
#include "engine/Context.h"
#include "engine/config/Config.h"
#include "engine/errors/GameEngineError.h"
#include "engine/medias/Media.h"
#include "platform/core/display/MovieClip.h"
#include "platform/core/display/Sprite.h"
#include "platform/core/display/Stage.h"
#include "platform/core/values/Value.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class CommentObject;
class EngineInit;
class HostContainer;
class MediaImage;
class MediaSon;
class MediaSwf;
class MediaTexte;
class MediaVideo;
class NoiseObject;
class TextBloc;

// The one object through which a host, a module capsule or the control pad
// reaches its engine. Made with a ready callback and a Context; start-up
// (EngineInit) fills its Config and calls back once the data file and media
// are loaded and the layers exist.
class Engine : public platform::Object {
    struct Passkey {};

public:
    using ReadyCallback = std::function<void()>;
    using ErrorCallback = std::function<void(const GameEngineError&)>;

    // Builds the engine and starts it. `onError` hears why start-up stopped
    // (a missing or ill-formed configuration document); the ready callback
    // then never comes.
    static std::shared_ptr<Engine> create(ReadyCallback callback, ContextPtr context, ErrorCallback onError = nullptr);
    Engine(Passkey, ReadyCallback callback, ContextPtr context, ErrorCallback onError);
    ~Engine() override;

    // Stops start-up if it still runs and destroys every medium (movies are
    // unloaded); nothing of this engine calls back afterwards.
    void destroy();

    // One log entry: the values' texts joined by commas.
    template <class... A>
    void log(const A&... values) { logValues(platform::List{platform::Value(values)...}); }
    void logValues(const platform::List& values);
    // Writes the whole log to the trace output.
    void logsTrace() const;

    const ConfigPtr& config() const { return _config; }
    // The display layer of that name ("content", "menu", "top"...), or null.
    std::shared_ptr<platform::Sprite> layer(const std::string& name) const;
    // The application object's host facade.
    std::shared_ptr<HostContainer> host() const;
    platform::ObjectPtr pad() const;
    platform::DisplayObjectPtr menu() const;
    // The context's initParams.changeModuleCallerParams, or null.
    platform::Value changeModuleCallerParams() const;

    bool fullscreen() const;
    void setFullscreen(bool on);
    // -1 restores the stage rate of the moment this engine was built. A rate
    // of 0, below 0 or not a number is traced and ignored.
    void setFrameRate(double fps = -1);

    // The medium of the record's `id`. When the store lacks it and the record
    // has a `type`, the record declares it. `initIfNotReady` true loads a
    // medium that is not ready; `callback` (a function value) receives the
    // medium, or null, at once or after that load.
    MediaPtr getMedia(platform::Record& options);
    // By short code: "A_" / "I_" / "V_" + module id + "_" + code, written into
    // the record's `id`; null when the medium found is of another kind.
    std::shared_ptr<MediaSwf> getMediaSwf(const std::string& code);
    std::shared_ptr<MediaSwf> getMediaSwf(const std::string& code, platform::Record& options);
    std::shared_ptr<MediaImage> getMediaImage(const std::string& code);
    std::shared_ptr<MediaImage> getMediaImage(const std::string& code, platform::Record& options);
    std::shared_ptr<MediaVideo> getMediaVideo(const std::string& code);
    std::shared_ptr<MediaVideo> getMediaVideo(const std::string& code, platform::Record& options);
    // Destroys and removes the media of that id.
    void destroyMedia(const std::string& id);

    // ----- Display operations: texts, images, movies, frame labels -----
    // Option records with named, optional keys; some keys are written back
    // (`id` from `code`, the defaults of showLM and showIB). A `code` wins
    // over an `id`: "A_" / "I_" / "V_" + module id + "_" + code.

    // A text bloc of `text`, or of the text store's text of `id` (which wins),
    // styled from the default style, the `model`'s format, the id's group
    // (`typeBloc`, else the id's part before "_"), the text's own style and
    // `idStyle` ("GROUP.ID") or `style`, later ones winning. The model is
    // `model`, else the first object under `findModelIn` whose name matches
    // `findModelPattern` ("#ID#" standing for the escaped id; "^id$" by
    // default): the bloc takes its place and size and it is hidden. Goes into
    // `parent`, else the model's parent, else the "content" layer; `x`, `y`,
    // `width`, `height` apply last. With `target` (a text field) that field
    // is filled instead and null is returned. Neither `id` nor `text` raises
    // GameEngineError "argument id or text should exist".
    std::shared_ptr<TextBloc> showTextBloc(platform::Record& options);
    // A media caption (type "LM"); without `model` the model is looked for
    // with "^texte_#ID#" in `parent`.
    std::shared_ptr<TextBloc> showLM(platform::Record& options);
    // Hides and removes the bloc, or every "LM" bloc under the record's `into`.
    void hideLM(const std::shared_ptr<TextBloc>& bloc);
    void hideLM(const platform::Record& options);
    // An info bubble (type "IB") in the "top" layer, placed by `reference`
    // and `position` (12 above, 6 below) or by `x` / `y`, held inside 800 by
    // 600. Earlier bubbles are removed first.
    std::shared_ptr<TextBloc> showIB(platform::Record& options);
    void hideIB();
    // A plain text field of the text `id` in place of its model ("texte_" +
    // id, searched in `reference` or the "content" layer, or `reference`
    // itself). Null when the store lacks the id; nothing is shown (a warning
    // is traced) when there is no model. Raises GameEngineError when the
    // container to search is missing or no container.
    std::shared_ptr<MediaTexte> showText(platform::Record& options);
    // The text store's entry of `id`, or null; the display does not change.
    std::shared_ptr<MediaTexte> hideText(const platform::Record& options);
    // The image in a new holder clip on top of `parent` (else the
    // application object), scaled up to cover the parent when larger.
    std::shared_ptr<MediaImage> showImage(platform::Record& options);
    std::shared_ptr<MediaImage> hideImage(platform::Record& options);
    // A loaded movie at full volume on top of `parent` (else the application
    // object; with `type` "menu" the application object's parent).
    std::shared_ptr<MediaSwf> showSwf(platform::Record& options);
    std::shared_ptr<MediaSwf> hideSwf(platform::Record& options);
    // The video medium, or null (traced) when the store lacks it: prepared
    // anew, its display sized to `parent` (else the application object) and
    // put on top of it.
    std::shared_ptr<MediaVideo> showVideo(platform::Record& options);
    bool hasLabel(const platform::MovieClipPtr& clip, const std::string& name) const;
    std::optional<platform::FrameLabel> getFrameLabelByName(const platform::MovieClipPtr& clip,
                                                            const std::string& name) const;
    std::optional<platform::FrameLabel> getFrameLabel(const platform::MovieClipPtr& clip, int frame) const;
    void playSequence(const platform::Record&) {}
    // Plays `mc` from `labelPlay` to the frame before the next label, stops
    // there and calls `callback`; `onNewLabel` hears each label entered.
    void playMovie(const platform::Record& options);

    // The stage of the root host object, set as start-up begins.
    std::weak_ptr<platform::Stage> stage;

    // ---- Sounds: spoken comments, noises, background music, volumes ----
    //
    // A sound whose id begins with "B" is a noise (the music included); any
    // other is a spoken comment. One comment plays at a time: it shows its
    // subtitle, lowers the music to 0.2 and, unless its `zapBlock` is
    // "NOZAP_NOBLOCK", lays a click catcher on top of `levelCZ` that skips it
    // once a click comes later than MIN_ZAP_INTERVAL after its start or the
    // last accepted skip (one clock for every engine). A sound missing from
    // the store is traced and its callback runs at once.

    // The container that receives later click catchers (a catcher already
    // shown stays where it is). From init on: the application object.
    void setLevelCZ(const platform::ContainerPtr& level) { _levelCZ = level; }

    // Plays the comment of `code`, writing its id ("S_" + lang + "_" + module
    // + "_" + code) into the request. Null when the module has no such sound.
    std::shared_ptr<MediaSon> playComment(CommentObject& request);
    // Plays the noise of `code` (id "B_" + module + "_" + code, written into
    // the request); its callback runs at the end.
    std::shared_ptr<MediaSon> playNoise(NoiseObject& request);
    // Stops the stored noise of the record's `code` (overdub clones play on).
    std::shared_ptr<MediaSon> stopNoise(platform::Record& request);
    // The one entry for all sound playback. Keys: `id` (whole), `callback`,
    // `loops`, `zapBlock`, `autoDetectType` (false: every id is a noise) and
    // `overdub` (true: a clone of the noise plays beside it and leaves the
    // store at its end).
    std::shared_ptr<MediaSon> playSound(platform::Record& request);
    // Stops the sound of the record's `id`; its end callback does not run.
    std::shared_ptr<MediaSon> stopSound(const platform::Record& request);
    // Ends the current comment silently (no end action).
    void stopComment();
    // Stops every comment sound of the store; the current comment stays
    // current, silent, until a skip or stopComment ends it.
    void stopAllComments();
    // The current comment pauses where it is and resumes from there.
    void pauseComment();
    void wakeComment();

    // The background music: with a request (`code`, or a whole `id` with its
    // own `loops`), starts it, keeps it as Config.MusiqueFond and applies the
    // host's music setting; without one, restarts the kept music.
    void playMusic(platform::Record& request);
    void playMusic(NoiseObject& request);
    void playMusic();
    void stopMusic();
    // Replaces the music (by `code` or `id`), keeping the former one's
    // volume. A music missing from the store leaves the current one playing.
    void changeMusic(platform::Record& request);
    // Music volume 0.2 under a comment, else 1; `remember` sets Config.musicOn.
    void musicBackgroundTurnOn(bool remember = true);
    // Music volume 0; `remember` clears Config.musicOn. Nothing when it is
    // off. Without `remember` the music stays silent, whatever comments
    // start and end, until it is turned on again.
    void musicBackgroundTurnOff(bool remember = true);
    void setSubtitles(bool on);

    // The current comment ends silently, then every sound of the store stops.
    void stopAllSounds();
    // Every noise ("B_"), the music included / but the music.
    void stopAllNoise();
    void stopAllNoiseExceptMusic();
    // Pauses the current comment and every playing noise but the music;
    // wake resumes exactly those (looping noises from their start).
    void pauseAllSoundsExceptMusic();
    void wakeAllSoundsExceptMusic();
    bool pausedAllSoundsExceptMusic() const { return _pausedAllSoundsExceptMusic; }
    void setPausedAllSoundsExceptMusic(bool paused) { _pausedAllSoundsExceptMusic = paused; }
    // Volume of everything that sounds, in every engine (1 full, 0 silence).
    void changeGeneralVolume(double volume);

    // While true, comments and the music switches leave the music's volume alone.
    bool blockMusic = false;

    // ---- Cursors, and the developer hooks that do nothing ----
    void showCredits() {}
    void showParameters() {}
    void quitApplication() {}
    void test() {}
    // A new native cursor set, replacing an earlier one.
    void nativeCursorInit();
    // Shows the native cursor of that name (NativeCursor's names), making
    // the set first when there is none.
    void changeCursor(const std::string& name = "");
    // The automatic cursor; nothing before a native set exists.
    void stopCursor();
    // A drawn cursor of the clip `mc`, else of the main timeline of the movie
    // medium `id` (getMedia on the same record), else of the movie "A_" +
    // module id + "_" + `code`. `parent` (default: the stage), `diffX` and
    // `diffY` (default 0) are written back. Without a clip nothing is made
    // and the trace says why.
    void cursorInit(platform::Record& options);
    // Switches the drawn cursor to "fleche", destroys it and forgets it.
    void cursorDestroy();
    // The drawn cursor made by cursorInit, or null.
    std::shared_ptr<class Cursor> cursor;

    // ---- Printing ----
    // Prints `object` alone on one page, centred (on its "CADRE" child when
    // it has one) through a PrintableSprite shown in `parent` (else the root
    // host object) while the page is made.
    void print(const platform::DisplayObjectPtr& object, const platform::ContainerPtr& parent = nullptr);
    // Prints the area (x, y, width, height) of `source`, in its own
    // coordinates, captured over white: one image through the PrintManager,
    // whose holder goes into the application object. A size that no bitmap
    // can have prints nothing and the trace says why.
    void capturePrint(const platform::DisplayObjectPtr& source, double x, double y, double width, double height);

private:
    std::shared_ptr<class NativeCursor> nativeCursor;

public:
    std::string toString() const override { return "[object Engine]"; }

private:
    void init();
    std::string mediaIdFor(const char* prefix, const std::string& code) const;
    // The record's id, built from its `code` (written back) when it has one.
    std::string idFromCode(platform::Record& options, const char* prefix) const;

    // Sounds
    static constexpr std::int32_t MIN_ZAP_INTERVAL = 1600;
    // The clock time a click on a catcher must pass to skip the comment.
    static std::int32_t _nextClickTime;
    static std::int32_t clockNow();
    // The medium of that id in the media store when it is an M, else null.
    template <class M>
    std::shared_ptr<M> stored(const std::string& id) const {
        return std::dynamic_pointer_cast<M>(storedMedia(id));
    }
    MediaPtr storedMedia(const std::string& id) const;
    // The entry of that id in the text store, or null.
    std::shared_ptr<MediaTexte> textOf(const std::string& id) const;
    std::vector<std::shared_ptr<MediaSon>> soundsOfStore() const;
    void startComment(const std::shared_ptr<MediaSon>& sound, const platform::Record& request);
    std::shared_ptr<MediaSon> startNoise(const std::shared_ptr<MediaSon>& sound, const platform::Record& request);
    // An overdub clone leaves the store at its end; one stopped before
    // (not paused) never reaches it, so the stops let it go here.
    void releaseStoppedOverdubs();
    // Takes an overdub clone out of the store and off the list, and destroys it.
    void releaseOverdub(const std::shared_ptr<MediaSon>& clone);
    // The end of the current comment: by itself, or skipped by a click.
    void sound_complete();
    // Ends the current comment (there must be one), traced with `traceWord`,
    // and hands back its end action, which the caller runs or drops.
    std::function<void()> endComment(const char* traceWord);
    void onCatcherClick();
    void removeCatcher();
    void listenToCommentEnd(const std::shared_ptr<MediaSon>& sound);
    void stopListeningToCommentEnd();
    // Whether the current comment is a mascot comment (traced when it is).
    bool testSpecialComment() const;
    void mascot(bool talking) const;
    // The music counts as on: not blocked, the setting on, a music kept.
    bool musicIsOn() const;
    void setMusicVolume(double volume) const;
    // The music's volume now: 0 while turned off without remembering, 0.2
    // under a comment, else 1.
    double musicLevel() const;
    void showSubtitle(const std::string& soundId) const;
    void hideSubtitle() const;
    void setSubtitleBandVisible(bool on) const;

    std::shared_ptr<MediaSon> _commentPlaying;
    std::shared_ptr<platform::Sprite> cz;
    std::function<void()> _actionFinComment;
    double _commentPausePosition = std::nan("");
    bool _pausedAllSoundsExceptMusic = false;
    // Turned off without remembering (a menu's pause), until turned on.
    bool _musicSilenced = false;
    std::vector<std::shared_ptr<MediaSon>> listeNoisePlaying;
    std::vector<std::weak_ptr<MediaSon>> _overdubs;
    // Weak: the application object owns this engine.
    std::weak_ptr<platform::DisplayObjectContainer> _levelCZ;
    platform::EventHandler _commentEndHandler;
    std::weak_ptr<MediaSon> _commentListened;

    ReadyCallback _callback;
    ErrorCallback _onError;
    ConfigPtr _config = std::make_shared<Config>();
    std::shared_ptr<EngineInit> _startup;
};

using EnginePtr = std::shared_ptr<Engine>;

} // namespace engine
