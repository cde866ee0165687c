#pragma once
#include "pad/padkivoluna/PadPackage.h"

// The package of the web pad (modePad "web").
namespace pad::padweb {
using namespace padkivoluna::packagenames;
using CapsuleAlgo = padkivoluna::VariantController<padkivoluna::PadVariant::Web>;
} // namespace pad::padweb
