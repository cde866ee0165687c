/*
 * Builds a push button from three stacked sprites, one for each state, and switches between them
 * by visibility alone. The object is made first and built second, because build asks for a shared
 * pointer to the object, which exists only once a shared owner does. After that the pointer
 * handlers on the inner button drive everything, and each of them ends in show.
 */
#include "tools/debug/Button1.h"

#include "platform/core/events/InputEvents.h"
#include "platform/core/display/TextField.h"

namespace tools {

namespace {

std::shared_ptr<platform::Sprite> state(const Button1::Look& look, std::uint32_t color) {
    auto s = std::make_shared<platform::Sprite>();
    s->graphics().beginFill(color);
    s->graphics().drawRoundRect(0, 0, look.width, look.height, look.cornerSize);
    s->graphics().endFill();
    auto field = std::make_shared<platform::TextField>();
    platform::TextFormat format;
    format.font = "Arial";
    format.size = look.fontSize;
    format.color = look.textColor;
    format.bold = look.bold;
    field->setDefaultTextFormat(format);
    field->setAutoSize(platform::TextField::AutoSize::Center);
    field->setSelectable(false);
    field->setText(look.label);
    Button1::centreLabel(*field, look);
    s->addChild(field);
    return s;
}

} // namespace

void Button1::centreLabel(platform::TextField& field, const Look& look) {
    // The field sizes itself about the centre of its box: its drawn box may
    // start left of its position.
    const platform::Rect box = field.contentBounds();
    // Subtracting the box's own offset cancels a drawn box that does not start at 0. With a width
    // of 150 and a box 40 wide starting at -20, x becomes 55 + 20 = 75, so the text is drawn from
    // 55 to 95.
    field.setX((look.width - box.width) / 2 - box.x);
    field.setY((look.height - box.height) / 2 - box.y);
}

std::shared_ptr<Button1> Button1::create(const Look& look) {
    auto b = std::make_shared<Button1>(Passkey{});
    b->build(look);
    return b;
}

void Button1::build(const Look& look) {
    _button = std::make_shared<platform::Sprite>();
    _up = state(look, look.upColor);
    _over = state(look, look.overColor);
    _down = state(look, look.downColor);
    for (const auto& s : {_up, _over, _down}) _button->addChild(s);
    show(_up);
    _button->setButtonMode(true);
    _button->setMouseChildren(false);

    platform::BevelFilter bevel;
    bevel.distance = 5;
    bevel.angle = 45;
    bevel.highlightColor = 0xFFFFFF;
    bevel.highlightAlpha = 1;
    bevel.shadowColor = 0x000000;
    bevel.shadowAlpha = 0.9;
    bevel.blurX = bevel.blurY = 5;
    bevel.strength = 1;
    _button->setFilters({bevel});

    // The handlers live on the button, a child of this clip: they hold it weakly.
    std::weak_ptr<Button1> weak = std::static_pointer_cast<Button1>(shared_from_this());
    // Wraps a state picker as an event handler. The picker runs when the event comes, on the
    // locked object, so a handler keeps neither the clip nor a state alive.
    auto to = [weak](auto pick) {
        return [weak, pick](platform::Event&) {
            if (auto b = weak.lock()) b->show(pick(*b));
        };
    };
    _button->on(platform::MouseEvent::ROLL_OVER, to([](Button1& b) { return b._over; }));
    _button->on(platform::MouseEvent::ROLL_OUT, to([](Button1& b) { return b._up; }));
    _button->on(platform::MouseEvent::MOUSE_DOWN, to([](Button1& b) { return b._down; }));
    // A release leaves the pointer on the button, so the over state returns here; the rest state
    // comes back with ROLL_OUT.
    _button->on(platform::MouseEvent::MOUSE_UP, to([](Button1& b) { return b._over; }));
    addChild(_button);
}

void Button1::show(const std::shared_ptr<platform::Sprite>& shown) {
    // The rest state stays under the others: it is the hit area.
    _up->setVisible(true);
    // States are compared by pointer, so passing the rest state hides both of the others.
    _over->setVisible(shown == _over);
    _down->setVisible(shown == _down);
}

} // namespace tools
