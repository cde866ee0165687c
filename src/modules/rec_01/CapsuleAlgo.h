#pragma once
#include "modules/chapter/ChapterAlgo.h"

namespace modules::rec_01 {

// Chapter 1's logic: the chapter frame; the gallop and the bag game come with the game.
class CapsuleAlgo : public ChapterAlgo {
public:
    using ChapterAlgo::ChapterAlgo;
};

} // namespace modules::rec_01
