/*
 * Builds a modal alert out of display objects and turns a click on its button area into a
 * callback. make() lays everything out once for the stage size it is given, then listens for
 * pointer events on the view itself. build() measures the labels first, sizes the panel from them
 * and stores the button's rectangle in _button. Later swallow() stops each of those events and
 * tests a click's position against that same rectangle, so drawing and hit testing agree as long
 * as both go through _button.
 */
#include "platform/dialog/AlertView.h"

#include "platform/core/display/TextField.h"
#include "platform/core/events/InputEvents.h"
#include "platform/core/services/FontService.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// The dialog's own face: a free family every machine here has.
constexpr const char* kFontName = "Alert Sans";
constexpr const char* kFontFamily = "DejaVu Sans";
constexpr std::uint32_t kPanelColor = 0xF4F4F4;
constexpr std::uint32_t kTextColor = 0x202020;
constexpr std::uint32_t kButtonColor = 0x1A64C8;
constexpr std::uint32_t kRuleColor = 0xC8C8C8;
// Sizes for a stage of 800 by 600, scaled with the stage.
constexpr double kPanelWidth = 420, kMargin = 22, kTitleSize = 20, kMessageSize = 16, kButtonHeight = 52;

// Halves go up, below zero too: 2.5 gives 3 and -2.5 gives -2, where std::round would give -3.
double round(double v) { return std::floor(v + 0.5); }
} // namespace

std::shared_ptr<AlertView> AlertView::make(const AlertText& text, double stageWidth, double stageHeight,
                                           FontService& fonts, std::function<void()> onButton) {
    // The constructor is private, which std::make_shared cannot reach, hence the plain new.
    std::shared_ptr<AlertView> view(new AlertView());
    view->_onButton = std::move(onButton);
    view->build(text, stageWidth, stageHeight, fonts);
    // The view is one pointer target: its children never take the pointer.
    view->setMouseChildren(false);
    // The view owns its listeners, so a listener holding a shared pointer to the view would keep
    // it alive for good.
    std::weak_ptr<AlertView> weak = view;
    for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK})
        view->on(type, [weak](Event& e) {
            // The locked pointer keeps the view alive until swallow() returns, even when the
            // button's callback gives up the other references to it.
            if (auto v = weak.lock()) v->swallow(e);
        });
    return view;
}

// Press and release are stopped as well as the click, but the click alone can run the callback.
void AlertView::swallow(Event& event) {
    event.stopImmediatePropagation();
    event.preventDefault();
    if (event.type() != MouseEvent::CLICK) return;
    auto* mouse = dynamic_cast<MouseEvent*>(&event);
    if (mouse && onButton(mouse->localX(), mouse->localY()) && _onButton) _onButton();
}

// The left and top edges count, the right and bottom ones do not: with x 190 and width 420, 190 is
// on the button and 610 is off it.
bool AlertView::onButton(double x, double y) const {
    return x >= _button.x && x < _button.right() && y >= _button.y && y < _button.bottom();
}

// Adds the field to the view, not to the panel, so its position is in the view's coordinates. The
// box starts two lines high and resizes around the text, which is why build() asks for the height
// afterwards.
std::shared_ptr<TextField> AlertView::label(const std::string& value, double size, bool bold, std::uint32_t color,
                                            double width) {
    auto field = std::make_shared<TextField>();
    field->setBoxSize(width, size * 2);
    field->setWordWrap(true);
    field->setMultiline(true);
    field->setAutoSize(TextField::AutoSize::Center);
    field->setSelectable(false);
    field->setEmbedFonts(true);
    TextFormat format;
    format.font = kFontName;
    format.size = size;
    format.bold = bold;
    format.color = color;
    format.align = "center";
    field->setDefaultTextFormat(format);
    field->setText(value);
    addChild(field);
    return field;
}

void AlertView::build(const AlertText& text, double W, double H, FontService& fonts) {
    if (!fonts.isRegistered(kFontName)) fonts.registerFont(FontDescription{kFontName, kFontFamily, "fonts-dejavu-core"});
    // The smaller ratio decides, so the layout fits both ways: 1600 by 900 gives min(2, 1.5) = 1.5
    // and a panel 630 wide. The floor of 0.25 keeps text from vanishing on a tiny stage; there the
    // second bound, the stage less its margins, limits the panel.
    const double s = std::max(0.25, std::min(W / 800, H / 600));
    const double panelW = round(std::min(kPanelWidth * s, W - 2 * kMargin * s));
    const double textW = panelW - 2 * kMargin * s;

    // The veil: the whole stage, dimmed, and the pointer target of it all.
    graphics().beginFill(0x000000, 0.45);
    graphics().drawRect(0, 0, W, H);
    graphics().endFill();

    // Added before the labels so that it lies beneath them; it is drawn further down, once their
    // heights are known.
    auto panel = std::make_shared<Sprite>();
    addChild(panel);
    auto title = label(text.title, kTitleSize * s, true, kTextColor, textW);
    auto message = label(text.message, kMessageSize * s, false, kTextColor, textW);
    auto button = label(text.button, kTitleSize * s, true, kButtonColor, textW);

    // An empty text takes no room, whatever height its field reports, and the gap is there only
    // between two texts that both show.
    const double titleH = text.title.empty() ? 0 : title->height();
    const double messageH = text.message.empty() ? 0 : message->height();
    const double gap = (titleH > 0 && messageH > 0) ? 10 * s : 0;
    const double bodyH = kMargin * s + titleH + gap + messageH + kMargin * s;
    const double buttonH = kButtonHeight * s;
    // At scale 1, a title 24 high and a message 20 high give a body of 22 + 24 + 10 + 20 + 22 = 98
    // and a panel of 150. The cap at H keeps the button, placed from the panel's bottom, on the
    // stage however long the message is.
    const double panelH = round(std::min(bodyH + buttonH, H));
    const double px = round((W - panelW) / 2), py = round((H - panelH) / 2);

    panel->graphics().beginFill(kPanelColor, 1);
    panel->graphics().drawRoundRect(px, py, panelW, panelH, 24 * s, 24 * s);
    panel->graphics().endFill();
    panel->graphics().lineStyle(std::max(1.0, s), kRuleColor, 1);
    panel->graphics().moveTo(px, py + panelH - buttonH);
    panel->graphics().lineTo(px + panelW, py + panelH - buttonH);

    title->setX(px + kMargin * s);
    title->setY(py + kMargin * s);
    message->setX(px + kMargin * s);
    message->setY(py + kMargin * s + titleH + gap);
    // The panel sprite stays at the origin and is drawn at (px, py), so these are view
    // coordinates. The button is the whole bottom strip, not just its label.
    _button = {px, py + panelH - buttonH, panelW, buttonH};
    button->setX(px + kMargin * s);
    button->setY(round(_button.y + (buttonH - button->height()) / 2));
}

} // namespace platform
