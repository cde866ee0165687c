#pragma once
#include "capsule/GameEngineCapsule.h"
#include "capsule/Restartable.h"
#include "modules/frame/StoryCapsule.h"
#include "modules/rec_00/CapsuleAlgo.h"

namespace modules {

// The title page, module "REC122_00": a plain capsule (no menu, no mascot
// hooks) whose behaviour lies in its title logic.
class REC_00 : public StoryCapsule<capsule::GameEngineCapsule, rec_00::CapsuleAlgo>, public capsule::Restartable {
public:
    static constexpr const char* CLASS_NAME = "REC_00";

    // The page again from its first label, on the same engine and movies.
    void restart() override {
        if (auto logic = std::move(algo)) logic->destroy();
        start();
    }

    const char* className() const override { return CLASS_NAME; }
    std::string toString() const override { return "[object REC_00]"; }
};

} // namespace modules
