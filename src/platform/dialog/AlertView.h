#pragma once
#include "platform/core/display/Sprite.h"
#include "platform/core/services/AlertService.h"

#include <functional>
#include <memory>

namespace platform {

class FontService;
class TextField;

// What one alert shows, laid out for a stage of W by H pixels: the veil
// (the view itself, the whole stage), the centred panel, the title, the
// message and the button. Pointer input anywhere on the view stops here (it
// reaches nothing beneath); a click on the button runs `onButton`.
class AlertView : public Sprite {
public:
    static std::shared_ptr<AlertView> make(const AlertText& text, double stageWidth, double stageHeight,
                                           FontService& fonts, std::function<void()> onButton);
    // Whether (x, y), in the view's coordinates, lies on the button.
    bool onButton(double x, double y) const;
    // The button's area, in the view's coordinates (the stage's).
    const Rect& buttonArea() const { return _button; }
    const char* className() const override { return "AlertView"; }

private:
    AlertView() = default;
    void build(const AlertText& text, double stageWidth, double stageHeight, FontService& fonts);
    void swallow(Event& event);
    std::shared_ptr<TextField> label(const std::string& value, double size, bool bold, std::uint32_t color,
                                     double width);
    Rect _button;
    std::function<void()> _onButton;
};

} // namespace platform
