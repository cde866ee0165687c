#pragma once
// What each pad package (`pad`, `padcdalways`, `padweb`) is made of: its
// controller `CapsuleAlgo`, fixed to its variant, and the names of its
// widget, buttons and windows, whose code the three share.
#include "pad/padkivoluna/ButtonInitParams.h"
#include "pad/padkivoluna/CreditBox.h"
#include "pad/padkivoluna/PadButton.h"
#include "pad/padkivoluna/PadController.h"
#include "pad/padkivoluna/PadKivoluna.h"
#include "pad/padkivoluna/ReglagesBox.h"

#include <memory>

namespace pad::padkivoluna {

// The names every package offers (a package names them with `using namespace`).
namespace packagenames {
using padkivoluna::ButtonInitParams;
using padkivoluna::CreditBox;
using padkivoluna::PadButton;
using padkivoluna::PadKivoluna;
using padkivoluna::ReglagesBox;
} // namespace packagenames

// The pad controller of one variant.
template <PadVariant V>
class VariantController : public PadController {
    struct Passkey {};

public:
    static constexpr PadVariant VARIANT = V;

    static std::shared_ptr<VariantController> create(const engine::EnginePtr& engine) {
        auto algo = std::make_shared<VariantController>(Passkey{});
        algo->build(engine);
        return algo;
    }
    explicit VariantController(Passkey) : PadController(V) {}
};

} // namespace pad::padkivoluna
