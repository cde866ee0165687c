#include "modules/rec_05/CapsuleAlgo.h"

#include "modules/chapter/ClipTools.h"

namespace modules::rec_05 {

void CapsuleAlgo::begin() {
    const auto labels = labelsInFrameOrder(mainTimeline);
    if (labels.size() < 2) {
        ChapterAlgo::begin();
        return;
    }
    engine::PlayUntilOptions segment;
    segment.labelPlay = firstLabel;
    segment.labelStop = labels[1].frame - 1;
    segment.callback = [weak = std::weak_ptr<engine::TimelineLinear>(_timeline_)] {
        if (auto sequencer = weak.lock()) sequencer->nextLabel();
    };
    _timeline_->GotoAndPlayUntil(segment);
}

} // namespace modules::rec_05
