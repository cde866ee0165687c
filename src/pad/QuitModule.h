#pragma once
#include "capsule/GameEngineCapsule.h"

namespace pad {

// The quit module, which the pad's quit button asks the host for ({codeRub
// "GEN", numMod 0}): started, it asks the device to end the program, which
// leaves cleanly with status 0. The host facade's `exit` does nothing; this
// module is how the launcher leaves.
class QuitModule : public capsule::GameEngineCapsule {
public:
    static constexpr const char* CLASS_NAME = "QUIT";

    void start(const platform::Value& = platform::Value::null()) override;

    const char* className() const override { return CLASS_NAME; }
    std::string toString() const override { return "[object QuitModule]"; }
};

} // namespace pad
