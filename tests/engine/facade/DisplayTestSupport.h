#pragma once
// The fixture of the display operations' tests: the text module's engine
// with the renderer installed, and a named rectangle to show things in.
#include "engine/TextsEngineTest.h"
#include "platform/render/CairoRenderService.h"
#include "tools/GlobalesFunctions.h"

#include <memory>
#include <string>

namespace enginetest {

inline std::shared_ptr<platform::Sprite> box(const std::string& name, double x, double y, double w, double h) {
    tools::RectangleOptions r;
    r.w = w;
    r.h = h;
    auto s = tools::GlobalesFunctions::createRectangle(r);
    s->setVisible(true);
    s->setName(name);
    s->setX(x);
    s->setY(y);
    return s;
}

class DisplayOperations : public TextsEngineTest {
protected:
    platform::CairoRenderService& renderer = platform::CairoRenderService::in(rt);
};

} // namespace enginetest
