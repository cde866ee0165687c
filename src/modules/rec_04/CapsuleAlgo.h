#pragma once
#include "modules/chapter/ChapterAlgo.h"

namespace modules::rec_04 {

// Chapter 4's logic: the chapter frame; the ten jars and the departure come with the game.
class CapsuleAlgo : public ChapterAlgo {
public:
    using ChapterAlgo::ChapterAlgo;
};

} // namespace modules::rec_04
