/*
 * Runs chapter 4's jar game over a looping ambience. The wait label numbers and arms the jars; a
 * press counts the jar and starts its comment, and the comment's end action compares the count
 * with `gNbJarre` to choose between waiting for another jar and jumping to the departure label.
 */
#include "modules/rec_04/CapsuleAlgo.h"

#include "engine/timelines/Timeline.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

namespace modules::rec_04 {

using engine::ClipAttachments;
namespace states = engine::ClipStates;

namespace {
constexpr int AMBIANCE_LOOPS = 300;
constexpr const char* DEPART = "WAIT_DEPART";

} // namespace

void CapsuleAlgo::offerHooks() {
    offer("labelATTENTE", &CapsuleAlgo::labelATTENTE);
    offer("labelWAIT_DEPART", &CapsuleAlgo::labelWAIT_DEPART);
}

void CapsuleAlgo::begin() {
    ChapterAlgo::begin();
    // Started after the base step, so the sequencer already stands on the first label.
    playNoise("B_AMBIANCE", AMBIANCE_LOOPS);
}

std::string CapsuleAlgo::jarreName(int n) { return "JARRE_" + G2D(n); }

void CapsuleAlgo::labelATTENTE() {
    std::vector<std::string> needed;
    for (int n = 1; n <= gNbJarre; ++n) needed.push_back(jarreName(n));
    // If a jar is missing, no jar is armed and the mascot is left as it is.
    if (!gameClipsThere(needed, "ATTENTE", DEPART)) return;
    for (int n = 1; n <= gNbJarre; ++n) {
        auto jar = gameClip(jarreName(n));
        auto wrapper = wrapNoisyButton(jar, "B_JARRE_ROLL", "B_JARRE_CLIC");
        auto a = ClipAttachments::of(*jar);
        a->values.set("pNum", n);
        a->onPress = handler(&CapsuleAlgo::pressJarre);
        wrapper->activeMC();
    }
    _commonMenu->activeMASC();
}

void CapsuleAlgo::pressJarre(const platform::Record& e) {
    auto jar = clipOf(e);
    if (!jar) return;
    // Counted at the press, not at the comment's end, so when the tenth jar's comment ends
    // finCommentKZ already finds 10 and ends the game.
    ++gNbJarreDone;
    takeNoisyButton(jar);
    auto a = ClipAttachments::of(*jar);
    _commonMenu->desactiveMASC();
    const auto num = a->get("pNum");
    // Jar 7 plays "JEU_07"; a `pNum` that is not a number gives "JEU_00".
    playComment("JEU_" + G2D(num.isNumber() ? static_cast<int>(num.asNumber()) : 0), call(&CapsuleAlgo::finCommentKZ));
    a->timeline->GotoAndPlayUntilTheEnd(states::PRESSED);
}

void CapsuleAlgo::finCommentKZ() {
    if (gNbJarreDone == gNbJarre)
        finJeu();
    else
        _commonMenu->activeMASC();
}

void CapsuleAlgo::finJeu() {
    platform::trace("finJeu");
    goToLabel(DEPART);
}

// Starts nothing itself: it just reports a missing clip, and moving the story on is left to the
// sequencer.
void CapsuleAlgo::labelWAIT_DEPART() {
    // The departure clip lives on this label's frame; the sequencer then
    // plays it, or goes on at once without it.
    if (!gameClip("DEPART"))
        _engine->runtime().diagnostics().report(_engine->config()->moduleName,
                              std::string("the main clip has no clip DEPART at label ") + DEPART +
                                  ": the story goes on at the next label");
}

} // namespace modules::rec_04
