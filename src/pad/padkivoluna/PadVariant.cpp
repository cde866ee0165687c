/*
 * Turns the optional modePad string into one of the three pads, then hands out that pad's row of
 * traits; the rows are static, so the returned reference stays valid after the call.
 */
#include "pad/padkivoluna/PadVariant.h"

namespace pad::padkivoluna {

PadVariant variantOfModePad(const std::optional<std::string>& modePad) {
    if (modePad == "web") return PadVariant::Web;
    if (modePad == "cdalways") return PadVariant::CdAlways;
    return PadVariant::Default;
}

const VariantTraits& traitsOf(PadVariant variant) {
    // Values follow the field order of VariantTraits; the CdAlways row differs from this one only
    // in buttonsToFrame1.
    static constexpr VariantTraits kDefault{"MENU_KIVO", "FEN_CREDITS", true, false, true, false, true};
    static constexpr VariantTraits kCdAlways{"MENU_KIVO", "FEN_CREDITS", true, false, true, true, true};
    static constexpr VariantTraits kWeb{"MENU_KIVO_WEB", "FEN_CREDITS_SINGLE", false, true, false, false, false};
    switch (variant) {
    case PadVariant::CdAlways: return kCdAlways;
    case PadVariant::Web: return kWeb;
    default: return kDefault;
    }
}

} // namespace pad::padkivoluna
