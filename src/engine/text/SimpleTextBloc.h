#pragma once
#include "engine/text/TextBloc.h"
#include "platform/core/display/Sprite.h"
#include "platform/core/display/TextField.h"

namespace engine {

// The bloc the engine makes: a text field over a background shape that is
// sized to the text with `paddingLeft` on both sides and `paddingTop` above
// and below. The bloc's origin is the text's top-left corner.
//
// Style keys read: fontFamily, fontSize, color, bold, italic, underline
// (also fontWeight "bold", fontStyle "italic", textDecoration "underline"),
// textAlign, leading, width (wrap width; no wrap without it), paddingLeft,
// paddingTop, borderThickness (1 when absent), borderColor, borderOpacity,
// backgroundColor, backgroundOpacity (0 to 1, or a percent above 1) and
// borderCornus (corner radius).
class SimpleTextBloc : public TextBloc {
public:
    // Builds itself at once: use TextBlocGenerator::create. Without a style
    // the bloc draws its text in the text fields' default format over no
    // background.
    explicit SimpleTextBloc(std::string text, std::optional<StyleRecord> style = std::nullopt);

    // Stores the text and lays the bloc out again.
    void setText(std::string text) override;
    // The same with a text of the HTML subset; what the caller did not write
    // itself must come escaped. A later setText shows plain text again.
    void setHtmlText(std::string html);
    // The bloc's own style record: change it, then styleRefresh.
    StyleRecord& style() { return *_style; }
    // Rebuilds the text format from the style record. It applies to the text
    // set afterwards; the background keeps the look it was drawn with.
    void styleRefresh();
    void refresh();

    const std::shared_ptr<platform::Sprite>& background() const { return _background; }
    const platform::TextFieldPtr& textField() const { return _textField; }

    static StyleRecord getDefaultBlocStyle() { return {}; }

    const char* className() const override { return "SimpleTextBloc"; }

protected:
    void create();
    void createBackGround();
    void createTextField();
    void setTextFormat();

    std::shared_ptr<platform::Sprite> _background;
    platform::TextFieldPtr _textField;
    platform::TextFormat _textFormat;
    bool _html = false;
};

} // namespace engine
