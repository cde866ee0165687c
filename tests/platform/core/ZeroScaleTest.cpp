#include "CoreTestSupport.h"

using namespace coretest;

namespace {
class ZeroScale : public RuntimeTest {};
} // namespace

// An object scaled to nothing covers no point, even the one its flattened
// matrix sends everything to.
TEST_F(ZeroScale, ObjectsScaledToNothingAreNeverHit) {
    for (auto scale : {std::pair{0.0, 0.0}, {0.0, 1.0}, {1.0, 0.0}}) {
        auto holder = rectSprite(0, 0, 0, 0);
        auto flat = rectSprite(0, 0, 100, 100);
        flat->setScaleX(scale.first);
        flat->setScaleY(scale.second);
        holder->addChild(flat);
        stage()->addChild(holder);
        EXPECT_FALSE(flat->hitTestPoint(0, 0, true));
        EXPECT_FALSE(flat->hitTestPoint(0, 0, false));
        EXPECT_FALSE(holder->hitTestPoint(0, 0, true));
        EXPECT_NE(stage()->pointerTarget(0, 0), std::static_pointer_cast<DisplayObject>(flat));
        stage()->removeChild(holder);
    }
}
