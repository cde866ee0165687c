/*
 * Makes the chapter 5 logic available as a capsule that the registry can create from the name in
 * CLASS_NAME.
 */
#pragma once
#include "modules/frame/StoryCapsule.h"
#include "modules/rec_05/CapsuleAlgo.h"

namespace modules {

// Chapter 5, module "REC122_05".
class REC_05 : public ChapterCapsule<rec_05::CapsuleAlgo> {
public:
    static constexpr const char* CLASS_NAME = "REC_05";
    const char* className() const override { return CLASS_NAME; }
    std::string toString() const override { return "[object REC_05]"; }
};

} // namespace modules
