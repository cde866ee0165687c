#pragma once
#include "pad/padkivoluna/PadPackage.h"

// The package of the default pad.
namespace pad::pad {
using namespace padkivoluna::packagenames;
using CapsuleAlgo = padkivoluna::VariantController<padkivoluna::PadVariant::Default>;
} // namespace pad::pad
