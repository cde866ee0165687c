#pragma once
#include "engine/config/Config.h"
#include "engine/facade/MediaLookup.h"
#include "engine/managers/StyleManager.h"
#include "platform/core/display/DisplayObject.h"
#include "platform/core/values/Value.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class MediaTexte;
class TextBloc;

// The engine's text display: text blocs styled from the data file, media
// captions ("LM"), info bubbles ("IB") and plain texts in place of their
// models. Option records with named, optional keys; some keys are written
// back (the defaults of showLM and showIB).
class TextDisplay {
public:
    TextDisplay(Config& config, const MediaLookup& media) : _config(config), _media(media) {}
    TextDisplay(const TextDisplay&) = delete;
    TextDisplay& operator=(const TextDisplay&) = delete;

    // The operations of the same names on Engine.
    std::shared_ptr<TextBloc> showTextBloc(platform::Record& options) const;
    std::shared_ptr<TextBloc> showLM(platform::Record& options) const;
    void hideLM(const std::shared_ptr<TextBloc>& bloc) const;
    void hideLM(const platform::Record& options) const;
    std::shared_ptr<TextBloc> showIB(platform::Record& options) const;
    void hideIB() const;
    std::shared_ptr<MediaTexte> showText(platform::Record& options) const;
    std::shared_ptr<MediaTexte> hideText(const platform::Record& options) const;

private:
    // What a text bloc shows: the request's `id` and `text`, the text store's
    // entry of the id winning over the text.
    struct BlocText {
        std::optional<std::string> id;
        std::optional<std::string> text;
        std::shared_ptr<MediaTexte> entry;
    };
    BlocText blocText(const platform::Record& options) const;
    // The bloc's model: `model`, else the first match of `findModelPattern`
    // under `findModelIn`.
    platform::DisplayObjectPtr findModel(const platform::Record& options, const BlocText& what) const;
    // The style layers merged, lowest first: defaults, the model's format,
    // the id's group, the text's own style, `idStyle` or `style`. Hides the
    // model.
    StyleRecord blocStyle(const platform::Record& options, const BlocText& what,
                          const platform::DisplayObjectPtr& model) const;
    platform::ContainerPtr blocParent(const platform::Record& options, const platform::DisplayObjectPtr& model,
                                      const platform::DisplayObjectPtr& target) const;

    // The model of a plain text: `reference` itself when it is the text's
    // model, else "texte_" + id searched in `reference` or "content"; null
    // (traced) when there is none.
    platform::DisplayObjectPtr plainTextModel(const platform::Record& options, const std::string& id) const;
    StyleRecord plainTextStyle(const std::string& id, const platform::DisplayObjectPtr& model,
                               const MediaTexte& entry) const;

    Config& _config;
    const MediaLookup& _media;
};

} // namespace engine
