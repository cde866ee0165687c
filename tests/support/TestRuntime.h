#pragma once
// The runtime tests play on: the real headless services wired, as a
// program's driver wires them (fonts, cairo renderer, the movies' fonts,
// the sound engine on its headless sink). Core tests, which need none of
// them, use a bare platform::Runtime and its null services.
#include "platform/core/runtime/Runtime.h"
#include "platform/driver/HeadlessServices.h"

#include <utility>

class TestRuntime : public platform::Runtime {
public:
    explicit TestRuntime(platform::RuntimeOptions options = {}) : Runtime(std::move(options)) {
        platform::wireHeadlessServices(*this);
    }
};
