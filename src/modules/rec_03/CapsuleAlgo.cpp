/*
 * Runs the find-the-sack game of chapter 3. The wait label draws the winner, gives each sack its
 * number in `pNum` and arms the sacks and the background with press handlers. A press then leads
 * to a comment, to the win or to a wobble, and the end action of that comment or animation decides
 * what becomes active again. Wobbling sacks queue in `gListeSacClic` until their animation ends.
 */
#include "modules/rec_03/CapsuleAlgo.h"

#include "engine/timelines/Timeline.h"
#include "modules/chapter/ClipTools.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

namespace modules::rec_03 {

using engine::ClipAttachments;
namespace states = engine::ClipStates;

namespace {
constexpr const char* SON_ROLL = "B_SAC_ROLL";
constexpr const char* SON_CLIC = "B_SAC_CLIC";
// Where the found sack leads.
constexpr const char* AFTER_GAME = "_19";

} // namespace

void CapsuleAlgo::offerHooks() {
    offer("label_18", &CapsuleAlgo::label_18);
    offer("labelATTENTE", &CapsuleAlgo::labelATTENTE);
}

std::string CapsuleAlgo::drawWinningSack(const tools::RandomSource& random) {
    return G2D(tools::GlobalesFunctions::randomInt(FIRST_CANDIDATE, NB_SACS, random));
}

std::string CapsuleAlgo::sacName(int n) { return "SAC_" + G2D(n); }

void CapsuleAlgo::label_18() {
    // These wrappers serve just to put the sacks at rest and are not kept here; labelATTENTE wraps
    // the sacks again to arm them. A missing sack is skipped.
    for (int n = 1; n <= NB_SACS; ++n)
        if (auto sack = gameClip(sacName(n)))
            std::make_shared<engine::InteractiveMovie>(sack, _timelineManager)->GotoAndStop(states::REST);
    if (auto kz = gameClip("KZ")) {
        KZ = std::make_shared<engine::InteractiveMovie>(kz, _timelineManager);
        KZ->GotoAndStop(states::OVER);
    }
}

engine::InteractiveMoviePtr CapsuleAlgo::wrapSac(const platform::MovieClipPtr& sack) {
    return wrapNoisyButton(sack, SON_ROLL, SON_CLIC);
}

void CapsuleAlgo::labelATTENTE() {
    std::vector<std::string> needed{"KZ", "FOND"};
    for (int n = 1; n <= NB_SACS; ++n) needed.push_back(sacName(n));
    if (!gameClipsThere(needed, "ATTENTE", AFTER_GAME)) return;
    // KZ already exists if label_18 found its clip; otherwise it is wrapped here, since the press
    // handlers use it without a check.
    if (!KZ) KZ = std::make_shared<engine::InteractiveMovie>(gameClip("KZ"), _timelineManager);

    // Kept as two-digit text, such as "07", because pressSac compares it with G2D of the pressed
    // number.
    gSacGagnant = drawWinningSack(_engine->runtime().session().randomSource());
    platform::trace("gSacGagnant " + gSacGagnant);
    for (int n = 1; n <= NB_SACS; ++n) {
        auto sack = gameClip(sacName(n));
        auto wrapper = wrapSac(sack);
        auto a = ClipAttachments::of(*sack);
        a->values.set("pNum", n);
        a->onPress = handler(&CapsuleAlgo::pressSac);
        platform::Record options{{"clickMode", "onDown"}};
        wrapper->activeMC(options);
    }
    _fond = std::make_shared<engine::InteractiveMovie>(gameClip("FOND"), _timelineManager);
    ClipAttachments::of(*_fond->mc())->onPress = handler(&CapsuleAlgo::pressFond);
    _fond->activeMC();
    _fond->mc()->setUseHandCursor(false);
    KZ->GotoAndStop(states::REST);
    _commonMenu->activeMASC();
}

// The end action carries no sack, so reInitSac takes the front of the queue. This relies on
// wobbles ending in the order they began, which is why each sack joins the queue as its animation
// starts.
void CapsuleAlgo::wobble(const platform::MovieClipPtr& sack) {
    gListeSacClic.push_back(sack);
    engine::PlayUntilOptions wrong;
    wrong.labelPlay = states::PRESSED;
    wrong.beforeLabelStop = states::FURTHER;
    wrong.afterLabelStop = states::REST;
    wrong.callback = call(&CapsuleAlgo::reInitSac);
    ClipAttachments::of(*sack)->timeline->GotoAndPlayUntil(wrong);
}

void CapsuleAlgo::pressSac(const platform::Record& e) {
    auto sack = clipOf(e);
    if (!sack) return;
    takeNoisyButton(sack);
    const auto num = ClipAttachments::of(*sack)->get("pNum");
    // With "07" as the winner, sack 3 plays "JEU_03", sack 7 wins and sack 8 wobbles. A `pNum`
    // that is not a number becomes 0 and takes the comment branch.
    const int n = num.isNumber() ? static_cast<int>(num.asNumber()) : 0;
    auto timeline = ClipAttachments::of(*sack)->timeline;
    if (n < FIRST_CANDIDATE) {
        _commonMenu->desactiveMASC();
        playComment("JEU_" + G2D(n), call(&CapsuleAlgo::finCommentKZ));
        KZ->GotoAndStop(states::PRESSED);
        timeline->GotoAndPlayUntilTheEnd(states::PRESSED);
    } else if (G2D(n) == gSacGagnant) {
        _commonMenu->desactiveMASC();
        playNoise("B_SAC_WIN");
        timeline->GotoAndPlayUntilTheEnd(states::FURTHER);
        playComment("JEU_05", call(&CapsuleAlgo::finCommentOK));
        KZ->GotoAndStop(states::OVER);
    } else {
        wobble(sack);
    }
}

// A sack that comes back is known to be wrong, so it wobbles again without its number being read.
void CapsuleAlgo::pressWrongSac(const platform::Record& e) {
    auto sack = clipOf(e);
    if (!sack) return;
    takeNoisyButton(sack);
    wobble(sack);
}

// Arms the sack that has waited longest with a new wrapper and pressWrongSac, gives it pointer
// input again, then removes it from the queue.
void CapsuleAlgo::reInitSac() {
    if (gListeSacClic.empty()) return;
    auto sack = gListeSacClic.front();
    auto wrapper = wrapSac(sack);
    ClipAttachments::of(*sack)->onPress = handler(&CapsuleAlgo::pressWrongSac);
    wrapper->activeMC();
    setPointerInput(sack, true);
    gListeSacClic.pop_front();
}

void CapsuleAlgo::pressFond(const platform::Record&) {
    _commonMenu->desactiveMASC();
    KZ->GotoAndStop(states::PRESSED);
    playComment("JEU_NO", call(&CapsuleAlgo::finCommentKZ));
}

// Shared end action of the comment sacks and the background: KZ goes back to rest and the mascot,
// switched off at the press, becomes active again.
void CapsuleAlgo::finCommentKZ() {
    KZ->GotoAndStop(states::REST);
    _commonMenu->activeMASC();
}

void CapsuleAlgo::finCommentOK() { goToLabel(AFTER_GAME); }

} // namespace modules::rec_03
