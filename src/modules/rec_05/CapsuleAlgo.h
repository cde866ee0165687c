#pragma once
#include "modules/chapter/ChapterAlgo.h"

namespace modules::rec_05 {

// Chapter 5's logic: the chapter frame; the end of the story come with the game.
class CapsuleAlgo : public ChapterAlgo {
public:
    using ChapterAlgo::ChapterAlgo;
};

} // namespace modules::rec_05
