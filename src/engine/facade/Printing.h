#pragma once
#include "engine/config/Config.h"
#include "platform/core/display/DisplayObject.h"

namespace engine {

// The engine's printing: one object alone on a page, or an area of the
// screen captured over white.
class Printing {
public:
    explicit Printing(Config& config) : _config(config) {}
    Printing(const Printing&) = delete;
    Printing& operator=(const Printing&) = delete;

    // The operations of the same names on Engine.
    void print(const platform::DisplayObjectPtr& object, const platform::ContainerPtr& parent) const;
    void capturePrint(const platform::DisplayObjectPtr& source, double x, double y, double width,
                      double height) const;

private:
    Config& _config;
};

} // namespace engine
