#pragma once
#include "engine/managers/StyleManager.h"
#include "platform/core/display/Sprite.h"
#include "platform/core/display/TextField.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Engine;

// The subtitle band of one engine: a dark, half-transparent strip across the
// bottom of the 800 by 600 story area with the text of the playing comment.
// Two visibilities: the switch (`visible`, the user's setting) on the outer
// container, and the current subtitle (after `show`, until `hide`) on the
// popup container inside it.
class Subtitles : public platform::Object {
public:
    static constexpr const char* NO_TEXT = "Sous-Titre indéfini";

    // Without a style, the style store's default subtitle style ("ST" of the
    // group "ST"). Starts switched on with no subtitle shown.
    explicit Subtitles(const std::shared_ptr<Engine>& engine, std::optional<StyleRecord> style = std::nullopt);

    void addToParent(const platform::ContainerPtr& container);
    void removeFromParent();

    // Shows the text (read as the text fields' HTML subset; "§" unchanged),
    // its bottom at y 600 with the strip behind it. No text shows NO_TEXT.
    void show(const std::optional<std::string>& text);
    // The subtitle of a spoken comment: the text store's text of the sound id
    // without its "S_" + language + "_" prefix ("S_FR_REC122_00_00" gives
    // "REC122_00_00"); "Sous-titre <id> non défini" when the store lacks it.
    // An id without that prefix is looked up whole.
    void showByCommentID(const std::string& soundId);
    // Hides the current subtitle and empties the text.
    void hide();

    bool visible() const { return _visible; }
    void setVisible(bool on);

    // Stored only: the look is built from the style at construction.
    void setStyle(std::optional<StyleRecord> style) { _style = std::move(style); }
    const std::shared_ptr<platform::Sprite>& background() const { return _background; }
    const platform::TextFieldPtr& textField() const { return _textField; }

    // The outer container (what goes into the "subtitles" layer) and the
    // popup container inside it.
    const std::shared_ptr<platform::Sprite>& container() const { return _container; }
    const std::shared_ptr<platform::Sprite>& popupContainer() const { return _popupContainer; }

    std::string toString() const override { return "[object Subtitles]"; }

private:
    bool _visible = true;
    platform::TextFieldPtr _textField;
    std::optional<platform::TextFormat> _textFormat;
    std::shared_ptr<platform::Sprite> _container;
    std::shared_ptr<platform::Sprite> _popupContainer;
    std::optional<StyleRecord> _style;
    std::weak_ptr<Engine> _engine;
    std::shared_ptr<platform::Sprite> _background;
    std::map<std::string, std::shared_ptr<platform::Sprite>> _layers;
};

using SubtitlesPtr = std::shared_ptr<Subtitles>;

} // namespace engine
