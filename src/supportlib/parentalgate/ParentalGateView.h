#pragma once
#include "platform/core/display/Sprite.h"
#include "platform/core/display/TextField.h"
#include "supportlib/parentalgate/IParentalGateView.h"

#include <cstdint>

namespace platform {
class Runtime;
}

namespace supportlib {

// The gate's view: one pointer target over the whole stage holding, bottom to
// top, the dimmed background, the white panel, the message, the ring and
// the disc. Sizes scale with the visual scale s; the parts are built at the
// first showing and keep those sizes, while the background and the
// positions follow the stage at every layout.
class ParentalGateView : public platform::Sprite, public IParentalGateView {
public:
    static constexpr double BLACK_BACKGROUND_ALPHA = 0.5;
    static constexpr double FONT_SIZE = 36;
    static constexpr std::uint32_t FONT_COLOR = 0x313100;
    static constexpr double CHRONO_SIZE = 80;
    static constexpr double CHRONO_LINE_THICKNESS = 4;
    static constexpr std::uint32_t CHRONO_COLOR = 0x313100;
    static constexpr std::uint32_t POPUP_COLOR = 0xFFFFFF;
    // The view's own font, drawn with a free family.
    static constexpr const char* FONT_NAME = "pg BariolReg";

    explicit ParentalGateView(platform::Runtime& runtime);

    void dispose() override;
    void init(const std::shared_ptr<platform::DisplayObjectContainer>& container, double scale = 1) override;
    ParentalGateView& setContainer(const std::shared_ptr<platform::DisplayObjectContainer>& container) override;
    void show() override;
    ParentalGateView& updateLayout() override;
    ParentalGateView& updateMessage(const std::string& text) override;
    ParentalGateView& updateVisuals(int elapsedMs, int totalMs) override;
    void hide() override;

    // The parts, for the gate's variants and the tests.
    const platform::ShapePtr& background() const { return _background; }
    const platform::ShapePtr& panel() const { return _panel; }
    const platform::TextFieldPtr& messageField() const { return _message; }
    const platform::ShapePtr& ring() const { return _ring; }
    const platform::ShapePtr& disc() const { return _disc; }

    const char* className() const override { return "ParentalGateView"; }

protected:
    void construct();
    void setupTextField();
    void setupChronoVisual();
    // The stage's size; 1024 by 768 under exact-fit scaling; 0 off the stage.
    int internalStageWidth() const;
    int internalStageHeight() const;

private:
    // Not owned: the runtime outlives every display object in it.
    platform::Runtime& _runtime;
    std::weak_ptr<platform::DisplayObjectContainer> _container;
    double _scale = 1;
    platform::ShapePtr _background, _panel, _ring, _disc;
    platform::TextFieldPtr _message;
    double _panelWidth = 0, _panelHeight = 0;
};

} // namespace supportlib
