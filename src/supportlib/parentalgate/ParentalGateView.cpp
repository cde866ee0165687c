#include "supportlib/parentalgate/ParentalGateView.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/core/display/Stage.h"
#include "platform/render/FontRegistry.h"

#include <algorithm>
#include <cmath>

namespace supportlib {

using namespace platform;

namespace {
// To the nearest whole number, halves upward.
double nearest(double v) { return std::floor(v + 0.5); }

ShapePtr makeShape() { return std::make_shared<Shape>(); }
} // namespace

ParentalGateView::ParentalGateView(platform::Runtime& runtime) : _runtime(runtime) {
    // The whole view is one pointer target: a press anywhere is the gate's.
    setMouseChildren(false);
}

int ParentalGateView::internalStageWidth() const {
    auto s = stage();
    if (!s) return 0;
    return s->scaleMode() == StageScaleMode::EXACT_FIT ? 1024 : s->stageWidth();
}

int ParentalGateView::internalStageHeight() const {
    auto s = stage();
    if (!s) return 0;
    return s->scaleMode() == StageScaleMode::EXACT_FIT ? 768 : s->stageHeight();
}

void ParentalGateView::init(const std::shared_ptr<DisplayObjectContainer>& container, double scale) {
    _scale = scale;
    setContainer(container);
    construct();
    updateLayout();
}

ParentalGateView& ParentalGateView::setContainer(const std::shared_ptr<DisplayObjectContainer>& container) {
    _container = container;
    if (container) container->addChild(std::static_pointer_cast<DisplayObject>(shared_from_this()));
    return *this;
}

void ParentalGateView::construct() {
    if (_background) return;
    const double W = internalStageWidth(), H = internalStageHeight(), s = _scale;
    _background = makeShape();
    addChild(_background);

    _panelWidth = nearest(0.6 * W);
    _panelHeight = nearest(0.6 * H);
    _panel = makeShape();
    _panel->graphics().beginFill(POPUP_COLOR, 1);
    _panel->graphics().drawRoundRect(0, 0, _panelWidth, _panelHeight, 60 * s, 60 * s);
    _panel->graphics().endFill();
    addChild(_panel);

    setupTextField();
    setupChronoVisual();
}

void ParentalGateView::setupTextField() {
    // The view carries its font: a free family stands in for the original.
    FontService& fonts = _runtime.services().fonts();
    if (!fonts.isRegistered(FONT_NAME)) fonts.registerFont(FontDescription{FONT_NAME, "DejaVu Sans", "fonts-dejavu-core"});
    _message = std::make_shared<TextField>();
    _message->setBoxSize(nearest(0.5 * internalStageWidth()), 100);
    _message->setWordWrap(true);
    _message->setMultiline(true);
    _message->setAutoSize(TextField::AutoSize::Center);
    _message->setSelectable(false);
    _message->setEmbedFonts(true);
    TextFormat format;
    format.font = FONT_NAME;
    format.size = FONT_SIZE * _scale;
    format.color = FONT_COLOR;
    format.align = "center";
    _message->setDefaultTextFormat(format);
    addChild(_message);
}

void ParentalGateView::setupChronoVisual() {
    const double size = CHRONO_SIZE * _scale;
    _ring = makeShape();
    _ring->graphics().lineStyle(CHRONO_LINE_THICKNESS * _scale, CHRONO_COLOR, 1);
    _ring->graphics().drawEllipse(0, 0, size, size);
    addChild(_ring);

    _disc = makeShape();
    _disc->graphics().lineStyle(1, CHRONO_COLOR, 0.33);
    _disc->graphics().beginFill(CHRONO_COLOR, 0.33);
    _disc->graphics().drawEllipse(0, 0, size, size);
    _disc->graphics().endFill();
    addChild(_disc);
}

ParentalGateView& ParentalGateView::updateLayout() {
    if (!_background) return *this;
    const double W = internalStageWidth(), H = internalStageHeight(), s = _scale;
    _background->graphics().clear();
    _background->graphics().beginFill(0x000000, BLACK_BACKGROUND_ALPHA);
    _background->graphics().drawRect(0, 0, W, H);
    _background->graphics().endFill();

    _panel->setX(nearest((W - _panelWidth) / 2));
    _panel->setY(nearest((H - _panelHeight) / 2));

    _message->setX(nearest((W - _message->boxWidth()) / 2));
    _message->setY(std::max(_panel->y() + 20 * s, _panel->y() + _panelHeight / 2 - _message->boxHeight() - 20 * s));

    _ring->setX(nearest((W - _ring->width()) / 2));
    _ring->setY(_panel->y() + _panelHeight / 2 + 30 * s);
    return *this;
}

ParentalGateView& ParentalGateView::updateMessage(const std::string& text) {
    if (_message) _message->setText(text);
    return *this;
}

ParentalGateView& ParentalGateView::updateVisuals(int elapsedMs, int totalMs) {
    if (!_disc) return *this;
    const double p = totalMs > 0 ? std::clamp(static_cast<double>(elapsedMs) / totalMs, 0.0, 1.0) : 1.0;
    const double offset = 0.5 * CHRONO_SIZE * _scale * (1 - p);
    _disc->setAlpha(0.5 + 0.5 * p);
    _disc->setScaleX(p);
    _disc->setScaleY(p);
    _disc->setX(_ring->x() + offset);
    _disc->setY(_ring->y() + offset);
    return *this;
}

void ParentalGateView::show() { setVisible(true); }

void ParentalGateView::hide() {
    setVisible(false);
    if (auto p = parent()) p->removeChild(std::static_pointer_cast<DisplayObject>(shared_from_this()));
}

void ParentalGateView::dispose() {
    _container.reset();
    _background.reset();
    _panel.reset();
    _message.reset();
}

} // namespace supportlib
