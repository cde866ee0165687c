/*
 * Builds the pad's one label and moves it after the pointer, frame by frame. show and
 * setVisibleTooltip set the starting point and add an ENTER_FRAME listener; loop then updates
 * position, fade and drawing until hiding takes the listener off. The anchor (x0, y0) carries over
 * from frame to frame, while the pointer (x1, y1) is read afresh in each.
 */
#include "pad/padkivoluna/ElasticTooltip.h"

#include "engine/styles/TextFormatModels.h"
#include "engine/text/StyleFormat.h"
#include "platform/core/display/Stage.h"

#include <cmath>

namespace pad::padkivoluna {

namespace {
// The label's font is the pad's own choice: the story's rounded hand, large
// and bold enough to read over the module.
engine::StyleRecord initialStyle() {
    auto style = engine::TextFormatModels::getDefaultTextStyle();
    style.set("color", platform::Value(0xFFFFFF));
    style.set("fontFamily", "Comic Sans MS");
    style.set("fontSize", 16);
    style.set("bold", true);
    return style;
}
} // namespace

std::shared_ptr<ElasticTooltip> ElasticTooltip::create() {
    auto tip = std::make_shared<ElasticTooltip>(Passkey{});
    tip->addChild(tip->_bloc);
    // The tooltip never takes the pointer, nor do its children.
    tip->setMouseEnabled(false);
    tip->setMouseChildren(false);
    platform::GlowFilter glow;
    glow.color = 0xFFFFFF;
    glow.alpha = 0.8;
    glow.blurX = glow.blurY = 4;
    glow.strength = 3;
    tip->setFilters({glow});
    tip->refresh();
    return tip;
}

ElasticTooltip::ElasticTooltip(Passkey) : _bloc(std::make_shared<engine::SimpleTextBloc>("", initialStyle())) {}

void ElasticTooltip::refresh() { _bloc->setText(_text.value_or("")); }

void ElasticTooltip::setText(std::optional<std::string> text) {
    _text = std::move(text);
    refresh();
}

void ElasticTooltip::show(const std::string& text, const engine::StyleRecord& style) {
    for (const auto& [key, value] : style.items()) _bloc->style().set(key, value);
    _text = text;
    _bloc->styleRefresh();
    // Style first, then text: styleRefresh applies the merged keys before the new text is laid
    // out.
    refresh();
    setVisibleTooltip(true);
}

void ElasticTooltip::setVisibleTooltip(bool on) {
    setAlpha(0);
    _visible = on;
    setVisible(on);
    // Any running follow ends before a new one starts; two shows in a row would otherwise leave
    // two listeners, and the label would ease twice per frame.
    stopFollow();
    if (!on) return;
    if (auto s = stage()) {
        x0 = s->mouseX() - 100;
        y0 = s->mouseY();
        x1 = s->mouseX();
        y1 = s->mouseY();
    }
    startFollow();
}

void ElasticTooltip::startFollow() {
    // The listener sits on the label itself, so a strong pointer in it would keep the label alive
    // for ever.
    std::weak_ptr<ElasticTooltip> weak = self<ElasticTooltip>();
    _loop = on(platform::Event::ENTER_FRAME, [weak](platform::Event&) {
        if (auto tip = weak.lock()) tip->loop();
    });
}

void ElasticTooltip::stopFollow() {
    if (_loop) removeEventListener(platform::Event::ENTER_FRAME, _loop);
    _loop.reset();
}

void ElasticTooltip::loop() {
    auto s = stage();
    if (!s) return;
    x1 = s->mouseX();
    y1 = s->mouseY();
    setAlpha(std::min(1.0, alpha() + 0.1));
    distance_p0_p1 = std::hypot(x1 - x0, y1 - y0);
    // The anchor weighs 10 and the pointer distance / 30. On a first step with a still pointer the
    // distance is 100, so p1 is 3.33 and the anchor covers 3.33 / 13.33, a quarter of the way: 25
    // px right and 10 px up.
    p1 = distance_p0_p1 / 30;
    x0 = (p0 * x0 + p1 * x1) / (p0 + p1);
    y0 = (p0 * y0 + p1 * (y1 - 40)) / (p0 + p1);
    const auto& field = textField();
    auto& g = graphics();
    g.clear();
    g.lineStyle(1, engine::styleColor(style().get("color")).value_or(0), 1);
    g.moveTo(x1, y1);
    g.lineTo(x0, y0);
    g.lineTo(x0 + field->width(), y0);
    field->setX(x0);
    field->setY(y0 - field->height() - 2);
}

} // namespace pad::padkivoluna
