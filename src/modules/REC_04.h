/*
 * Gives the chapter 4 logic its capsule; the behaviour is inherited, and CLASS_NAME must stay
 * unique among the registered classes.
 */
#pragma once
#include "modules/frame/StoryCapsule.h"
#include "modules/rec_04/CapsuleAlgo.h"

namespace modules {

// Chapter 4, module "REC122_04".
class REC_04 : public ChapterCapsule<rec_04::CapsuleAlgo> {
public:
    static constexpr const char* CLASS_NAME = "REC_04";
    const char* className() const override { return CLASS_NAME; }
    std::string toString() const override { return "[object REC_04]"; }
};

} // namespace modules
