#pragma once
#include "modules/chapter/ChapterAlgo.h"

namespace modules::rec_05 {

// Chapter 5's logic: the chapter frame, begun with its first label played
// as a segment; its hooks start and stop a broom and footsteps that both
// pauses stop and both wakes start again looping; at "_22" the anim, not
// the comment, moves the story on; its end leads back to the title page.
class CapsuleAlgo : public ChapterAlgo {
public:
    static constexpr int LOOPS = 100;

    // Its "_22" step ends with its anim, not with its comment.
    explicit CapsuleAlgo(std::shared_ptr<engine::Engine> engine) : ChapterAlgo(std::move(engine)) {
        labelsCallback["_22"] = std::string(engine::TimelineLinear::PRIO_ANIM);
    }

    // Broom on, looping; also at "_03" and "_07".
    void labelPLAY();
    void label_01();
    void label_02() { label_08(); }
    void label_03() { labelPLAY(); }
    void label_04();
    void label_07() { labelPLAY(); }
    // Broom off; also at "_02", "_04" and "_12".
    void label_08();
    void label_11();
    void label_12() { label_08(); }
    void label_22();

    // What the hooks last asked for, not what the sounds do.
    bool gBalaiEnCOurs() const { return noiseFlagged(BALAI); }
    bool gPasEnCOurs() const { return noiseFlagged(PAS); }

protected:
    // Plays from the first label to the frame before the second, then the
    // sequencer goes on label by label (no comment for the first label).
    void begin() override;
    void offerHooks() override;

private:
    // The sequencer's next label, as an end action; the sequencer is held weakly.
    std::function<void()> nextLabelAtEnd() const;

    static constexpr const char* BALAI = "B_BALAI";
    static constexpr const char* PAS = "B_PAS";
};

} // namespace modules::rec_05
