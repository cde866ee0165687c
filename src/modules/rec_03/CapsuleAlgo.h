#pragma once
#include "modules/chapter/ChapterAlgo.h"

namespace modules::rec_03 {

// Chapter 3's logic: the chapter frame; the find-the-sack game come with the game.
class CapsuleAlgo : public ChapterAlgo {
public:
    using ChapterAlgo::ChapterAlgo;
};

} // namespace modules::rec_03
