#pragma once
#include "pad/padkivoluna/PadPackage.h"

// The package of the disc pad (modePad "cdalways").
namespace pad::padcdalways {
using namespace padkivoluna::packagenames;
using CapsuleAlgo = padkivoluna::VariantController<padkivoluna::PadVariant::CdAlways>;
} // namespace pad::padcdalways
