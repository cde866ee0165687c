#pragma once
#include "engine/initmovieclip/InteractiveMovie.h"
#include "engine/timelines/ClipAttachments.h"
#include "modules/chapter/ChapterAlgo.h"

namespace modules::rec_04 {

// Chapter 4's logic: the chapter frame, an ambience under the whole
// chapter, and the ten jars "JARRE_01" to "JARRE_10", pressed in any order,
// each telling its comment once; after the tenth comment the story jumps to
// "WAIT_DEPART", where the clip "DEPART" plays once.
class CapsuleAlgo : public ChapterAlgo {
public:
    using ChapterAlgo::ChapterAlgo;

    void labelATTENTE();
    void labelWAIT_DEPART();

    const int gNbJarre = 10;
    int gNbJarreDone = 0;

protected:
    void offerHooks() override;
    // The first label, then the ambience.
    void begin() override;

private:
    void finCommentKZ();
    void finJeu();
    void pressJarre(const platform::Record& e);
    static std::string jarreName(int n);
};

} // namespace modules::rec_04
