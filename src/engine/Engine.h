#pragma once
#include "engine/Context.h"
#include "engine/config/Config.h"
#include "engine/errors/GameEngineError.h"
#include "engine/medias/Media.h"
#include "platform/MovieClip.h"
#include "platform/Stage.h"
#include "platform/Value.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class EngineInit;
class HostContainer;
class MediaImage;
class MediaSwf;
class MediaTexte;
class MediaVideo;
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
    // The application object's host facade.
    std::shared_ptr<HostContainer> host() const;
    platform::ObjectPtr pad() const;
    platform::DisplayObjectPtr menu() const;
    // The context's initParams.changeModuleCallerParams, or null.
    platform::Value changeModuleCallerParams() const;

    bool fullscreen() const;
    void setFullscreen(bool on);
    // -1 restores the stage rate of the moment this engine was built.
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
    // The video medium, or null (traced) when the store lacks it. Its
    // display comes with the video media.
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

    std::string toString() const override { return "[object Engine]"; }

private:
    void init();
    std::string mediaIdFor(const char* prefix, const std::string& code) const;
    // The record's id, built from its `code` (written back) when it has one.
    std::string idFromCode(platform::Record& options, const char* prefix) const;
    std::shared_ptr<platform::Sprite> layer(const std::string& name) const;

    ReadyCallback _callback;
    ErrorCallback _onError;
    ConfigPtr _config = std::make_shared<Config>();
    std::shared_ptr<EngineInit> _startup;
};

using EnginePtr = std::shared_ptr<Engine>;

} // namespace engine
