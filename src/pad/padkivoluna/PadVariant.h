#pragma once
#include <optional>
#include <string>

namespace pad::padkivoluna {

// The three pads: the default one (package `pad`), the disc pad
// (`padcdalways`, modePad "cdalways") and the web pad (`padweb`, modePad
// "web"). They share their code; what differs is read here.
enum class PadVariant { Default, CdAlways, Web };

// "web" and "cdalways", compared exactly; anything else or none: the default pad.
PadVariant variantOfModePad(const std::optional<std::string>& modePad);

struct VariantTraits {
    const char* menuCode;     // the menu movie's media code
    const char* creditsCode;  // the credits window movie's media code
    bool windowBackButton;    // the credits window has a list and a back button
    bool singlePageCredits;   // the web pad's credits of the active module
    bool zoneHitShown;        // "ZoneHit" shown while the pad is open
    bool buttonsToFrame1;     // a wrapped clip is sent to frame 1
    bool fullPanel;           // full screen, settings and quit on the panel
};

const VariantTraits& traitsOf(PadVariant variant);

} // namespace pad::padkivoluna
