/*
 * Offers, by label name, hooks that turn two flagged noises on and off, and steers how the chapter
 * moves from label to label. begin plays the opening segment itself; its end action then asks the
 * sequencer for the next label. label_22 borrows the same end action when a comment has to stand
 * in for the anim.
 */
#include "modules/rec_05/CapsuleAlgo.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

namespace modules::rec_05 {

std::function<void()> CapsuleAlgo::nextLabelAtEnd() const {
    // The lock fails once the timeline is gone, so an action that runs late does nothing.
    return [weak = std::weak_ptr<engine::TimelineLinear>(_timeline_)] {
        if (auto sequencer = weak.lock()) sequencer->nextLabel();
    };
}

void CapsuleAlgo::begin() {
    const auto& labels = mainTimeline->currentLabels();
    // A segment needs a second label to bound it, and labels[1] is read below.
    if (labels.size() < 2) {
        ChapterAlgo::begin();
        return;
    }
    engine::PlayUntilOptions segment;
    segment.labelPlay = firstLabel;
    // With the second label at frame 40, the segment stops at 39.
    segment.labelStop = labels[1].frame - 1;
    segment.callback = nextLabelAtEnd();
    _timeline_->GotoAndPlayUntil(segment);
}

void CapsuleAlgo::offerHooks() {
    offer("labelPLAY", &CapsuleAlgo::labelPLAY);
    offer("label_01", &CapsuleAlgo::label_01);
    offer("label_02", &CapsuleAlgo::label_02);
    offer("label_03", &CapsuleAlgo::label_03);
    offer("label_04", &CapsuleAlgo::label_04);
    offer("label_07", &CapsuleAlgo::label_07);
    offer("label_08", &CapsuleAlgo::label_08);
    offer("label_11", &CapsuleAlgo::label_11);
    offer("label_12", &CapsuleAlgo::label_12);
    offer("label_22", &CapsuleAlgo::label_22);
}

void CapsuleAlgo::labelPLAY() { playNoiseUntilStopped(BALAI, LOOPS, LOOPS); }

void CapsuleAlgo::label_01() { playNoiseUntilStopped(PAS, LOOPS, LOOPS); }

void CapsuleAlgo::label_04() {
    stopFlaggedNoise(PAS);
    label_08();
}

void CapsuleAlgo::label_08() { stopFlaggedNoise(BALAI); }

// Once; a wake plays it again looping.
void CapsuleAlgo::label_11() { playNoiseUntilStopped(BALAI, 0, LOOPS); }

void CapsuleAlgo::label_22() {
    // Either clip name is enough.
    if (gameClip("anim") || gameClip("anim_")) return;
    // Only the anim's end would move the story on here: without it the
    // comment's end does.
    _engine->runtime().diagnostics().report(_engine->config()->moduleName,
                          "the main clip has no clip anim at label _22: the story goes on at the end of comment 22");
    playComment("22", nextLabelAtEnd());
}

} // namespace modules::rec_05
