/*
 * Draws a text over a background fitted to it. create() makes the background, the field and the
 * text format from the style record, then calls refresh(), which every later change of text calls
 * again. refresh() puts the text in the field first and measures it afterwards, so the background
 * follows the new size. Colours, border and corners are drawn once, while the paddings are read at
 * each refresh.
 */
#include "engine/text/SimpleTextBloc.h"

#include "engine/text/StyleFormat.h"

#include <cmath>

namespace engine {

namespace {
// A result that is infinite or not a number is replaced as well, so sizes and paddings stay
// finite.
double number(const StyleRecord& style, const char* key, double fallback) {
    const double n = style.get(key).toNumber(fallback);
    return std::isfinite(n) ? n : fallback;
}
} // namespace

// A missing style becomes an empty record, because the building steps dereference `_style`.
SimpleTextBloc::SimpleTextBloc(std::string text, std::optional<StyleRecord> style)
    : TextBloc(std::move(text), style ? std::move(style) : std::optional<StyleRecord>(StyleRecord{})) {
    create();
}

void SimpleTextBloc::create() {
    // The background is added first so that it lies under the text, and refresh() needs both
    // children to exist.
    createBackGround();
    createTextField();
    _textField->setDefaultTextFormat(_textFormat);
    refresh();
}

void SimpleTextBloc::createBackGround() {
    const StyleRecord& s = *_style;
    _background = std::make_shared<platform::Sprite>();
    _background->setVisible(false);
    auto& g = _background->graphics();
    const double opacity = styleOpacity(s.get("backgroundOpacity"));
    const double borderOpacity = styleOpacity(s.get("borderOpacity"));
    if (borderOpacity > 0)
        g.lineStyle(number(s, "borderThickness", 1), styleColor(s.get("borderColor")).value_or(0), borderOpacity);
    g.beginFill(styleColor(s.get("backgroundColor")).value_or(0), opacity);
    const double radius = std::max(0.0, number(s, "borderCornus", 0));
    // The 100 x 100 size is provisional, as refresh() sets the real one. The corner argument is
    // twice the radius: a `borderCornus` of 8 passes 16.
    g.drawRoundRect(0, 0, 100, 100, radius * 2);
    g.endFill();
    _background->setMouseEnabled(false);
    _background->setMouseChildren(false);
    _background->setVisible(true);
    addChild(_background);
}

void SimpleTextBloc::createTextField() {
    const StyleRecord& s = *_style;
    _textField = std::make_shared<platform::TextField>();
    _textField->setEmbedFonts(true);
    _textField->setBorder(false);
    _textField->setBackground(false);
    // The key's presence alone turns wrapping on; a negative width is raised to 0.
    const platform::Value width = s.get("width");
    if (width.isNothing()) {
        _textField->setWordWrap(false);
    } else {
        _textField->setWordWrap(true);
        _textField->setBoxSize(std::max(0.0, number(s, "width", 0)), _textField->boxHeight());
    }
    _textField->setAutoSize(platform::TextField::AutoSize::Left);
    _textField->setMouseEnabled(false);
    _textField->setSelectable(false);
    _textField->setMultiline(true);
    setTextFormat();
    addChild(_textField);
}

void SimpleTextBloc::setTextFormat() { _textFormat = textFormatOf(*_style, kCamelCaseKeys); }

void SimpleTextBloc::styleRefresh() { setTextFormat(); }

void SimpleTextBloc::setText(std::string text) {
    _html = false;
    TextBloc::setText(std::move(text));
    refresh();
}

void SimpleTextBloc::setHtmlText(std::string html) {
    // The base method is named outright, since this class's own setText would clear `_html` and
    // lay the markup out as plain text.
    TextBloc::setText(std::move(html));
    _html = true;
    refresh();
}

void SimpleTextBloc::refresh() {
    // The format in effect is the one built last: styleRefresh waits for a text.
    _textField->setDefaultTextFormat(_textFormat);
    if (_html) _textField->setHtmlText(_text);
    else _textField->setText(_text);
    // A text of 100 x 20 at 0, 0 with paddings of 5 and 3 gets a background of 110 x 26 at -5, -3.
    const double padX = number(*_style, "paddingLeft", 0), padY = number(*_style, "paddingTop", 0);
    _background->setWidth(_textField->width() + 2 * padX);
    _background->setHeight(_textField->height() + 2 * padY);
    _background->setX(_textField->x() - padX);
    _background->setY(_textField->y() - padY);
}

} // namespace engine
