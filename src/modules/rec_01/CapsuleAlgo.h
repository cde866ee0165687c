#pragma once
#include "engine/initmovieclip/InteractiveMovie.h"
#include "engine/timelines/ClipAttachments.h"
#include "modules/chapter/ChapterAlgo.h"

#include <map>

namespace modules::rec_01 {

// Chapter 1's logic: the chapter frame, two gallop noises that run across
// labels and outlast pauses, and the bag game, in which the child drags five
// pieces "PIECE_01" to "PIECE_05" into the sack "ZONE_SAC". `gPiece` counts
// the turns (1 + the pieces dropped); at each wait label "ATTENTE_0n" the
// pieces are armed and the story waits for a drop.
class CapsuleAlgo : public ChapterAlgo {
public:
    using ChapterAlgo::ChapterAlgo;

    static constexpr int NB_PIECES = 5;

    // Hooks and table entries.
    void labelPLAY_01();
    void labelPLAY_02();
    void label_13();
    void label_26();
    void labelATTENTE_01();
    void labelNO();
    void labelFinJeu();

    int gPiece = 1;
    platform::MovieClipPtr gDrag;

protected:
    void offerHooks() override;
    void storyResumed() override;

private:
    void initJeu();
    void desactiveAll();
    void testeFin();
    void Fin();
    // The judgement of a released piece, by its last target.
    void judgeDrop(const platform::MovieClipPtr& piece);
    void onMouseDown(const platform::Record& e);
    void onEnterFrame(const platform::Record& e);
    void onMouseUp(const platform::Record& e);
    static std::string pieceName(int n);

    std::map<int, engine::InteractiveMoviePtr> _pieces;
    // A piece released while a pause held the story, judged at the wake.
    platform::MovieClipPtr _releasedInPause;
    // The sack of the current turn, set as the turn is armed: a held piece
    // is tested against it every frame.
    std::weak_ptr<platform::MovieClip> _zone;
};

} // namespace modules::rec_01
