#pragma once
#include "engine/Context.h"
#include "engine/config/Config.h"
#include "engine/errors/GameEngineError.h"
#include "engine/facade/Comments.h"
#include "engine/facade/Cursors.h"
#include "engine/facade/MediaDisplay.h"
#include "engine/facade/MediaLookup.h"
#include "engine/facade/MusicLevel.h"
#include "engine/facade/Printing.h"
#include "engine/facade/Sounds.h"
#include "engine/facade/TextDisplay.h"
#include "engine/medias/Media.h"
#include "platform/core/display/MovieClip.h"
#include "platform/core/display/Sprite.h"
#include "platform/core/display/Stage.h"
#include "platform/core/values/Value.h"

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
    // The runtime the engine's context was handed by its host.
    platform::Runtime& runtime() const;
    // The display layer of that name ("content", "menu", "top"...), or null.
    std::shared_ptr<platform::Sprite> layer(const std::string& name) const { return _config->layer(name); }
    // The application object's host facade.
    std::shared_ptr<HostContainer> host() const { return _config->host(); }
    platform::ObjectPtr pad() const;
    platform::DisplayObjectPtr menu() const;
    // The context's initParams.changeModuleCallerParams, or null.
    platform::Value changeModuleCallerParams() const;

    bool fullscreen() const;
    void setFullscreen(bool on);
    // -1 restores the stage rate of the moment this engine was built. A rate
    // of 0, below 0 or not a number is traced and ignored.
    void setFrameRate(double fps = -1);

    // ---- Media lookup (MediaLookup) ----
    // The medium of the record's `id`. When the store lacks it and the record
    // has a `type`, the record declares it. `initIfNotReady` true loads a
    // medium that is not ready; `callback` (a function value) receives the
    // medium, or null, at once or after that load.
    MediaPtr getMedia(platform::Record& options) { return _media.getMedia(options); }
    // By short code: "A_" / "I_" / "V_" + module id + "_" + code, written into
    // the record's `id`; null when the medium found is of another kind.
    std::shared_ptr<MediaSwf> getMediaSwf(const std::string& code);
    std::shared_ptr<MediaSwf> getMediaSwf(const std::string& code, platform::Record& options);
    std::shared_ptr<MediaImage> getMediaImage(const std::string& code);
    std::shared_ptr<MediaImage> getMediaImage(const std::string& code, platform::Record& options);
    std::shared_ptr<MediaVideo> getMediaVideo(const std::string& code);
    std::shared_ptr<MediaVideo> getMediaVideo(const std::string& code, platform::Record& options);
    // Destroys and removes the media of that id.
    void destroyMedia(const std::string& id) { _media.destroyMedia(id); }

    // ----- Display operations: texts (TextDisplay), images, movies (MediaDisplay), frame labels -----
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
    std::shared_ptr<TextBloc> showTextBloc(platform::Record& options) { return _texts.showTextBloc(options); }
    // A media caption (type "LM"); without `model` the model is looked for
    // with "^texte_#ID#" in `parent`.
    std::shared_ptr<TextBloc> showLM(platform::Record& options) { return _texts.showLM(options); }
    // Hides and removes the bloc, or every "LM" bloc under the record's `into`.
    void hideLM(const std::shared_ptr<TextBloc>& bloc) { _texts.hideLM(bloc); }
    void hideLM(const platform::Record& options) { _texts.hideLM(options); }
    // An info bubble (type "IB") in the "top" layer, placed by `reference`
    // and `position` (12 above, 6 below) or by `x` / `y`, held inside 800 by
    // 600. Earlier bubbles are removed first.
    std::shared_ptr<TextBloc> showIB(platform::Record& options) { return _texts.showIB(options); }
    void hideIB() { _texts.hideIB(); }
    // A plain text field of the text `id` in place of its model ("texte_" +
    // id, searched in `reference` or the "content" layer, or `reference`
    // itself). Null when the store lacks the id; nothing is shown (a warning
    // is traced) when there is no model. Raises GameEngineError when the
    // container to search is missing or no container.
    std::shared_ptr<MediaTexte> showText(platform::Record& options) { return _texts.showText(options); }
    // The text store's entry of `id`, or null; the display does not change.
    std::shared_ptr<MediaTexte> hideText(const platform::Record& options) { return _texts.hideText(options); }
    // The image in a new holder clip on top of `parent` (else the
    // application object), scaled up to cover the parent when larger.
    std::shared_ptr<MediaImage> showImage(platform::Record& options) { return _display.showImage(options); }
    std::shared_ptr<MediaImage> hideImage(platform::Record& options) { return _display.hideImage(options); }
    // A loaded movie at full volume on top of `parent` (else the application
    // object; with `type` "menu" the application object's parent).
    std::shared_ptr<MediaSwf> showSwf(platform::Record& options) { return _display.showSwf(options); }
    std::shared_ptr<MediaSwf> hideSwf(platform::Record& options) { return _display.hideSwf(options); }
    // The video medium, or null (traced) when the store lacks it: prepared
    // anew, its display sized to `parent` (else the application object) and
    // put on top of it.
    std::shared_ptr<MediaVideo> showVideo(platform::Record& options) { return _display.showVideo(options); }
    // The timelines' lookups, offered on the engine too.
    bool hasLabel(const platform::MovieClipPtr& clip, const std::string& name) const;
    std::optional<platform::FrameLabel> getFrameLabelByName(const platform::MovieClipPtr& clip,
                                                            const std::string& name) const;
    std::optional<platform::FrameLabel> getFrameLabel(const platform::MovieClipPtr& clip, int frame) const;
    void playSequence(const platform::Record&) {}
    // Plays `mc` from `labelPlay` to the frame before the next label, stops
    // there and calls `callback`; `onNewLabel` hears each label entered.
    void playMovie(const platform::Record& options) { _display.playMovie(options); }

    // The stage of the root host object, set as start-up begins.
    std::weak_ptr<platform::Stage> stage;

    // ---- Sounds: spoken comments (Comments), noises, background music, volumes (Sounds) ----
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
    void setLevelCZ(const platform::ContainerPtr& level) { _comments.setLevelCZ(level); }

    // Plays the comment of `code`, writing its id ("S_" + lang + "_" + module
    // + "_" + code) into the request. Null when the module has no such sound.
    std::shared_ptr<MediaSon> playComment(CommentObject& request) { return _sounds.playComment(request); }
    // Plays the noise of `code` (id "B_" + module + "_" + code, written into
    // the request); its callback runs at the end.
    std::shared_ptr<MediaSon> playNoise(NoiseObject& request) { return _sounds.playNoise(request); }
    // Stops the stored noise of the record's `code` (overdub clones play on).
    std::shared_ptr<MediaSon> stopNoise(platform::Record& request) { return _sounds.stopNoise(request); }
    // The one entry for all sound playback. Keys: `id` (whole), `callback`,
    // `loops`, `zapBlock`, `autoDetectType` (false: every id is a noise) and
    // `overdub` (true: a clone of the noise plays beside it and leaves the
    // store at its end).
    std::shared_ptr<MediaSon> playSound(platform::Record& request) { return _sounds.playSound(request); }
    // Stops the sound of the record's `id`; its end callback does not run.
    std::shared_ptr<MediaSon> stopSound(const platform::Record& request) { return _sounds.stopSound(request); }
    // Ends the current comment silently (no end action).
    void stopComment() { _comments.stopComment(); }
    // Stops every comment sound of the store; the current comment stays
    // current, silent, until a skip or stopComment ends it.
    void stopAllComments() { _comments.stopAllComments(_media.soundsOfStore()); }
    // The current comment pauses where it is and resumes from there.
    void pauseComment() { _comments.pauseComment(); }
    void wakeComment() { _comments.wakeComment(); }

    // The background music: with a request (`code`, or a whole `id` with its
    // own `loops`), starts it, keeps it as Config.MusiqueFond and applies the
    // host's music setting; without one, restarts the kept music.
    void playMusic(platform::Record& request) { _sounds.playMusic(request); }
    void playMusic(NoiseObject& request) { _sounds.playMusic(request); }
    void playMusic() { _sounds.playMusic(); }
    void stopMusic() { _sounds.stopMusic(); }
    // Replaces the music (by `code` or `id`), keeping the former one's
    // volume. A music missing from the store leaves the current one playing.
    void changeMusic(platform::Record& request) { _sounds.changeMusic(request); }
    // Music volume 0.2 under a comment, else 1; `remember` sets Config.musicOn.
    void musicBackgroundTurnOn(bool remember = true) { _sounds.musicBackgroundTurnOn(remember); }
    // Music volume 0; `remember` clears Config.musicOn. Nothing when it is
    // off. Without `remember` the music stays silent, whatever comments
    // start and end, until it is turned on again.
    void musicBackgroundTurnOff(bool remember = true) { _sounds.musicBackgroundTurnOff(remember); }
    void setSubtitles(bool on);

    // The current comment ends silently, then every sound of the store stops.
    void stopAllSounds() { _sounds.stopAllSounds(); }
    // Every noise ("B_"), the music included / but the music.
    void stopAllNoise() { _sounds.stopAllNoise(); }
    void stopAllNoiseExceptMusic() { _sounds.stopAllNoiseExceptMusic(); }
    // Pauses the current comment and every playing noise but the music;
    // wake resumes exactly those (looping noises from their start).
    void pauseAllSoundsExceptMusic() { _sounds.pauseAllSoundsExceptMusic(); }
    void wakeAllSoundsExceptMusic() { _sounds.wakeAllSoundsExceptMusic(); }
    bool pausedAllSoundsExceptMusic() const { return _sounds.pausedAllSoundsExceptMusic(); }
    void setPausedAllSoundsExceptMusic(bool paused) { _sounds.setPausedAllSoundsExceptMusic(paused); }
    // Volume of everything that sounds, in every engine (1 full, 0 silence).
    void changeGeneralVolume(double volume) { _sounds.changeGeneralVolume(volume); }

    // While true, comments and the music switches leave the music's volume alone.
    bool blockMusic = false;

    // ---- Cursors (Cursors), and the developer hooks that do nothing ----
    void showCredits() {}
    void showParameters() {}
    void quitApplication() {}
    void test() {}
    // A new native cursor set, replacing an earlier one.
    void nativeCursorInit() { _cursors.nativeCursorInit(); }
    // Shows the native cursor of that name (NativeCursor's names), making
    // the set first when there is none.
    void changeCursor(const std::string& name = "") { _cursors.changeCursor(name); }
    // The automatic cursor; nothing before a native set exists.
    void stopCursor() { _cursors.stopCursor(); }
    // A drawn cursor of the clip `mc`, else of the main timeline of the movie
    // medium `id` (getMedia on the same record), else of the movie "A_" +
    // module id + "_" + `code`. `parent` (default: the stage), `diffX` and
    // `diffY` (default 0) are written back. Without a clip nothing is made
    // and the trace says why.
    void cursorInit(platform::Record& options) { _cursors.cursorInit(options); }
    // Switches the drawn cursor to "fleche", destroys it and forgets it.
    void cursorDestroy() { _cursors.cursorDestroy(); }
    // The drawn cursor made by cursorInit, or null.
    std::shared_ptr<class Cursor> cursor;

    // ---- Printing (Printing) ----
    // Prints `object` alone on one page, centred (on its "CADRE" child when
    // it has one) through a PrintableSprite shown in `parent` (else the root
    // host object) while the page is made.
    void print(const platform::DisplayObjectPtr& object, const platform::ContainerPtr& parent = nullptr) {
        _printing.print(object, parent);
    }
    // Prints the area (x, y, width, height) of `source`, in its own
    // coordinates, captured over white: one image through the PrintManager,
    // whose holder goes into the application object. A size that no bitmap
    // can have prints nothing and the trace says why.
    void capturePrint(const platform::DisplayObjectPtr& source, double x, double y, double width, double height) {
        _printing.capturePrint(source, x, y, width, height);
    }

    std::string toString() const override { return "[object Engine]"; }

private:
    void init();

    ReadyCallback _callback;
    ErrorCallback _onError;
    ConfigPtr _config = std::make_shared<Config>();
    std::shared_ptr<EngineInit> _startup;

    // The components behind the operations, each on this engine's Config.
    MediaLookup _media{*_config};
    TextDisplay _texts{*_config, _media};
    MediaDisplay _display{*this, *_config, _media};
    MusicLevel _music{*_config, blockMusic};
    Comments _comments{*this, *_config, _music};
    Sounds _sounds{*this, *_config, _media, _comments, _music};
    Cursors _cursors{*_config, _media, cursor, stage};
    Printing _printing{*_config};
};

using EnginePtr = std::shared_ptr<Engine>;

} // namespace engine
