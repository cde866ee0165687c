#pragma once
#include "modules/chapter/ChapterAlgo.h"

namespace modules::rec_02 {

// Chapter 2's logic: the plain chapter. Its story runs on the frame labels
// of its main clip alone (no hook, no game, no noise of its own), and its
// mascot stays hidden.
class CapsuleAlgo : public ChapterAlgo {
public:
    using ChapterAlgo::ChapterAlgo;
};

} // namespace modules::rec_02
