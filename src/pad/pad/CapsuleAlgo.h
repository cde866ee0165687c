#pragma once
#include "pad/padkivoluna/ButtonInitParams.h"
#include "pad/padkivoluna/CreditBox.h"
#include "pad/padkivoluna/PadButton.h"
#include "pad/padkivoluna/PadController.h"
#include "pad/padkivoluna/PadKivoluna.h"
#include "pad/padkivoluna/ReglagesBox.h"

#include <memory>

// The package of the default pad: its controller, and the names of its widget, buttons
// and windows, whose code the three pads share (package padkivoluna).
namespace pad::pad {

using ButtonInitParams = padkivoluna::ButtonInitParams;
using PadButton = padkivoluna::PadButton;
using PadKivoluna = padkivoluna::PadKivoluna;
using CreditBox = padkivoluna::CreditBox;
using ReglagesBox = padkivoluna::ReglagesBox;

// The pad controller of the default pad.
class CapsuleAlgo : public padkivoluna::PadController {
    struct Passkey {};

public:
    static constexpr padkivoluna::PadVariant VARIANT = padkivoluna::PadVariant::Default;

    static std::shared_ptr<CapsuleAlgo> create(const engine::EnginePtr& engine) {
        auto algo = std::make_shared<CapsuleAlgo>(Passkey{});
        algo->build(engine);
        return algo;
    }
    explicit CapsuleAlgo(Passkey) : PadController(VARIANT) {}
};

} // namespace pad::pad
