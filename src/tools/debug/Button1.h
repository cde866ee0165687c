#pragma once
#include "platform/core/display/MovieClip.h"
#include "platform/core/display/Sprite.h"
#include "platform/core/display/TextField.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tools {

// A bevelled push button with a centred label: a clip whose one child is the
// button, which shows its rest state, its pointer-over state over it, or its
// pressed state; the rest state is also where it takes the pointer.
class Button1 : public platform::MovieClip {
protected:
    struct Passkey {};

public:
    struct Look {
        std::string label;
        int fontSize = 12;
        std::uint32_t textColor = 0x000000;
        bool bold = false;
        std::uint32_t upColor = 0xCCCCCC;
        std::uint32_t overColor = 0xEEEEEE;
        std::uint32_t downColor = 0xFFFFFF;
        int width = 150;
        int height = 30;
        // The ellipse that curves the corners: 20 gives a radius of 10.
        int cornerSize = 20;
    };

    static std::shared_ptr<Button1> create(const Look& look);
    explicit Button1(Passkey) {}

    // The button itself (what hears the pointer), and its states.
    const std::shared_ptr<platform::Sprite>& button() const { return _button; }
    const std::shared_ptr<platform::Sprite>& upState() const { return _up; }
    const std::shared_ptr<platform::Sprite>& overState() const { return _over; }
    const std::shared_ptr<platform::Sprite>& downState() const { return _down; }

    const char* className() const override { return "Button1"; }

    // Centres a label that sizes itself about its centre in a look's box.
    static void centreLabel(platform::TextField& field, const Look& look);

protected:
    void build(const Look& look);

private:
    void show(const std::shared_ptr<platform::Sprite>& state);

    std::shared_ptr<platform::Sprite> _button, _up, _over, _down;
};

} // namespace tools
