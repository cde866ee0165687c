/*
 * Builds the whole default record anew on each call, so a caller can change its own without
 * affecting another's.
 */
#include "engine/styles/TextFormatModels.h"

namespace engine {

// The keys are in camel case, as kCamelCaseKeys expects, and both opacities are 0, which
// styleOpacity keeps at 0.
StyleRecord TextFormatModels::getDefaultTextStyle() {
    return StyleRecord{
        {"textAlign", "left"},    {"blockIndent", platform::Value::null()},
        {"bold", false},          {"backgroundColor", 0},
        {"backgroundOpacity", 0}, {"borderColor", 0},
        {"borderOpacity", 0},     {"borderCornus", 0},
        {"color", 0},             {"fontFamily", "Arial"},
        {"italic", false},        {"leading", 0},
        {"fontSize", 12},         {"underline", false},
        {"paddingLeft", 0},       {"paddingRight", 0},
        {"paddingTop", 0},        {"paddingBottom", 0},
    };
}

} // namespace engine
