/*
 * Adds only a name to the chapter capsule built on the chapter 2 logic; Modules.cpp registers the
 * class by that name.
 */
#pragma once
#include "modules/frame/StoryCapsule.h"
#include "modules/rec_02/CapsuleAlgo.h"

namespace modules {

// Chapter 2, module "REC122_02".
class REC_02 : public ChapterCapsule<rec_02::CapsuleAlgo> {
public:
    static constexpr const char* CLASS_NAME = "REC_02";
    const char* className() const override { return CLASS_NAME; }
    std::string toString() const override { return "[object REC_02]"; }
};

} // namespace modules
