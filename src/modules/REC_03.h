/*
 * Joins the chapter 3 logic to the common chapter capsule and supplies the name under which the
 * registry creates it.
 */
#pragma once
#include "modules/frame/StoryCapsule.h"
#include "modules/rec_03/CapsuleAlgo.h"

namespace modules {

// Chapter 3, module "REC122_03".
class REC_03 : public ChapterCapsule<rec_03::CapsuleAlgo> {
public:
    static constexpr const char* CLASS_NAME = "REC_03";
    const char* className() const override { return CLASS_NAME; }
    std::string toString() const override { return "[object REC_03]"; }
};

} // namespace modules
