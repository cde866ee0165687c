#pragma once
#include "modules/chapter/ChapterAlgo.h"

namespace modules::rec_05 {

// Chapter 5's logic: the chapter frame, begun with its first label played
// as a segment; the noises of its hooks come with the end of the story.
class CapsuleAlgo : public ChapterAlgo {
public:
    // Its "_22" step ends with its anim, not with its comment.
    explicit CapsuleAlgo(std::shared_ptr<engine::Engine> engine) : ChapterAlgo(std::move(engine)) {
        labelsCallback["_22"] = std::string(engine::TimelineLinear::PRIO_ANIM);
    }

protected:
    // Plays from the first label to the frame before the second, then the
    // sequencer goes on label by label (no comment for the first label).
    void begin() override;
};

} // namespace modules::rec_05
