#pragma once
#include "engine/initmovieclip/InteractiveMovie.h"
#include "engine/timelines/ClipAttachments.h"
#include "modules/chapter/ChapterAlgo.h"
#include "tools/GlobalesFunctions.h"

#include <deque>

namespace modules::rec_03 {

// Chapter 3's logic: the chapter frame and the find-the-sack game. Ten sacks
// "SAC_01" to "SAC_10": the first four tell their comment once, one of the
// six others, drawn at random, is the right one, and the other five wobble,
// come back and may be tried again. The background "FOND" answers "JEU_NO";
// the character "KZ" reacts. The right sack moves the story to "_19".
class CapsuleAlgo : public ChapterAlgo {
public:
    using ChapterAlgo::ChapterAlgo;

    static constexpr int NB_SACS = 10;
    // The first sack that may win; the ones below tell a comment.
    static constexpr int FIRST_CANDIDATE = 5;

    // The winning sack's number in two digits, "05" to "10", each as likely.
    static std::string drawWinningSack(const tools::RandomSource& random);

    void label_18();
    void labelATTENTE();

    engine::InteractiveMoviePtr KZ;
    std::string gSacGagnant;
    std::deque<platform::MovieClipPtr> gListeSacClic;

protected:
    void offerHooks() override;

private:
    void reInitSac();
    void finCommentKZ();
    void finCommentOK();
    void pressSac(const platform::Record& e);
    void pressWrongSac(const platform::Record& e);
    void pressFond(const platform::Record& e);
    // The sack wrapped anew, at rest, with its noises and roll reactions.
    engine::InteractiveMoviePtr wrapSac(const platform::MovieClipPtr& sack);
    // The wrong animation, then the sack waits in line to be armed again.
    void wobble(const platform::MovieClipPtr& sack);
    static std::string sacName(int n);

    engine::InteractiveMoviePtr _fond;
};

} // namespace modules::rec_03
