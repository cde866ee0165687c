#pragma once
#include "capsule/GameEngineCapsule.h"
#include "modules/rec_00/CapsuleAlgo.h"

#include <memory>

namespace modules {

// The title page, module "REC122_00": a plain capsule (no menu, no mascot
// hooks) whose behaviour lies in its title logic.
class REC_00 : public capsule::GameEngineCapsule {
public:
    static constexpr const char* CLASS_NAME = "REC_00";

    // Creates the title logic on the capsule's engine; the argument is not read.
    void start(const platform::Value& = platform::Value::null()) override;
    void sleep() override;
    void wake() override;
    void destroy() override;
    // The page again from its first label, on the same engine and movies.
    void restart();

    std::shared_ptr<rec_00::CapsuleAlgo> algo;

    const char* className() const override { return CLASS_NAME; }
    std::string toString() const override { return "[object REC_00]"; }
};

} // namespace modules
