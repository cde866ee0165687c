/*
 * Binds the chapter 1 logic to the shared chapter capsule; its CLASS_NAME is also the key
 * Modules.cpp registers it under.
 */
#pragma once
#include "modules/frame/StoryCapsule.h"
#include "modules/rec_01/CapsuleAlgo.h"

namespace modules {

// Chapter 1, module "REC122_01".
class REC_01 : public ChapterCapsule<rec_01::CapsuleAlgo> {
public:
    static constexpr const char* CLASS_NAME = "REC_01";
    const char* className() const override { return CLASS_NAME; }
    std::string toString() const override { return "[object REC_01]"; }
};

} // namespace modules
