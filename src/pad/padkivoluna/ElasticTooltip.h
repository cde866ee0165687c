#pragma once
#include "engine/managers/StyleManager.h"
#include "engine/text/SimpleTextBloc.h"
#include "platform/core/display/Sprite.h"

#include <memory>
#include <optional>
#include <string>

namespace pad::padkivoluna {

// The pad's floating label, shared by the three pads. Shown, it fades in
// and eases after the pointer: each frame its anchor covers the fraction
// d / (d + 300) of the way to the point 40 px above the pointer (d: the
// anchor's distance to the pointer), with a leader line from the pointer to
// the anchor and an underline under the text, in the text's colour, and a
// white glow. It lives on the stage, at its origin, so its drawing and its
// children are in stage coordinates.
class ElasticTooltip : public platform::Sprite {
    struct Passkey {};

public:
    static std::shared_ptr<ElasticTooltip> create();
    explicit ElasticTooltip(Passkey);

    // Style keys of `style` accumulate over the shows (the colour stays until
    // a later show changes it); the text replaces the former one; the label
    // fades in again from transparent and flies in from 100 px to the left
    // of the pointer.
    void show(const std::string& text, const engine::StyleRecord& style);
    // Every assignment restarts (true) or stops (false) the follow.
    void setVisibleTooltip(bool on);
    bool visibleTooltip() const { return _visible; }
    // Replaces the text and lays it out again; the format stays.
    void setText(std::optional<std::string> text);
    void refresh();

    // The easing's state, read by tests and the widget.
    double x0 = 100, y0 = 100;
    double x1 = 100, y1 = 200;
    static constexpr double p0 = 10;
    double p1 = 1;
    double distance_p0_p1 = 0;

    const std::shared_ptr<engine::SimpleTextBloc>& bloc() const { return _bloc; }
    const platform::TextFieldPtr& textField() const { return _bloc->textField(); }
    const engine::StyleRecord& style() const { return _bloc->style(); }

    const char* className() const override { return "ElasticTooltip"; }
    std::string toString() const override { return "[object ElasticTooltip]"; }

    // One step of the follow (what each frame runs while shown).
    void loop();

private:
    void startFollow();
    void stopFollow();

    std::optional<std::string> _text;
    // The text field over its background box (the background is placed
    // only by refresh, so it stays where the field stood then).
    std::shared_ptr<engine::SimpleTextBloc> _bloc;
    bool _visible = true;
    platform::EventHandler _loop;
};

using ElasticTooltipPtr = std::shared_ptr<ElasticTooltip>;

} // namespace pad::padkivoluna
