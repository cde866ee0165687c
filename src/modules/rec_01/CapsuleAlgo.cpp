/*
 * Runs chapter 1's gallop noises and its bag game, a loop of turns driven by labels. A wait label
 * arms the remaining pieces; while they are armed, the frame handler keeps recording in `pCible`
 * whether the pointer is over the sack, and the release is judged from that value. A good drop
 * raises `gPiece` and jumps to a "JEU_PIECE_" label, while a bad one plays a comment and returns
 * to the same turn's wait. `gPiece` therefore selects both the pieces to arm and the label to wait
 * at.
 */
#include "modules/rec_01/CapsuleAlgo.h"

#include "engine/timelines/ClipAttachments.h"
#include "modules/chapter/ClipTools.h"
#include "tools/GlobalesFunctions.h"

namespace modules::rec_01 {

using engine::ClipAttachments;


namespace {
constexpr const char* DOUX = "B_CAVALCADE_DOUX";
constexpr const char* FORT = "B_CAVALCADE_FORT";
constexpr const char* ZONE_SAC = "ZONE_SAC";
constexpr const char* CIBLE = "pCible";
// The label that follows the game.
constexpr const char* AFTER_GAME = "_27";
} // namespace

void CapsuleAlgo::offerHooks() {
    offer("labelPLAY_01", &CapsuleAlgo::labelPLAY_01);
    offer("labelPLAY_02", &CapsuleAlgo::labelPLAY_02);
    offer("label_13", &CapsuleAlgo::label_13);
    offer("label_26", &CapsuleAlgo::label_26);
    offer("labelATTENTE_01", &CapsuleAlgo::labelATTENTE_01);
    labelsCallback["JEU_NO"] = call(&CapsuleAlgo::labelNO);
    // The first wait is offered as a hook above; turns 2 to 5, "ATTENTE_02" to "ATTENTE_05", share
    // its handler, which reads the turn from `gPiece`.
    for (int n = 2; n <= NB_PIECES; ++n) labelsCallback["ATTENTE_" + G2D(n)] = call(&CapsuleAlgo::labelATTENTE_01);
    labelsCallback["JEU_PIECE_E"] = call(&CapsuleAlgo::labelFinJeu);
}

std::string CapsuleAlgo::pieceName(int n) { return "PIECE_" + G2D(n); }

// ----- Gallops: flagged noises, stopped by the pauses and replayed by the wakes -----

void CapsuleAlgo::labelPLAY_01() { playFlaggedNoise(DOUX); }

void CapsuleAlgo::labelPLAY_02() { playFlaggedNoise(FORT); }

// Stops both gallops, so it does not matter which of the two is running.
void CapsuleAlgo::label_13() {
    stopFlaggedNoise(DOUX);
    stopFlaggedNoise(FORT);
}

// ----- The bag game -----

void CapsuleAlgo::label_26() {
    for (int n = gPiece; n <= NB_PIECES; ++n) {
        auto clip = gameClip(pieceName(n));
        if (!clip) continue; // told at the wait label, where the game is left out
        auto piece = std::make_shared<engine::InteractiveMovie>(clip, _timelineManager);
        _pieces[n] = piece;
        piece->GotoAndStop(engine::ClipStates::REST);
        // Each piece in turn moves to the top of its parent, so among pieces with the same parent
        // the highest number ends up in front.
        if (auto parent = clip->parent()) parent->setChildIndex(clip, parent->numChildren() - 1);
    }
}

// Checks the clips before initJeu, which uses them without null checks. With `gPiece` at 3 it
// needs ZONE_SAC and PIECE_03 to PIECE_05; if the check fails, nothing is armed.
void CapsuleAlgo::labelATTENTE_01() {
    std::vector<std::string> needed{ZONE_SAC};
    for (int n = gPiece; n <= NB_PIECES; ++n) needed.push_back(pieceName(n));
    const std::string label = mainTimeline->currentLabel();
    if (!gameClipsThere(needed, label, AFTER_GAME)) return;
    initJeu();
}

void CapsuleAlgo::initJeu() {
    gDrag = nullptr;
    for (int n = gPiece; n <= NB_PIECES; ++n) {
        auto clip = gameClip(pieceName(n));
        auto piece = std::make_shared<engine::InteractiveMovie>(clip, _timelineManager);
        _pieces[n] = piece;
        clip->setEnabled(true);
        auto a = ClipAttachments::of(*clip);
        a->onMouseDown = handler(&CapsuleAlgo::onMouseDown);
        a->onEnterFrame = handler(&CapsuleAlgo::onEnterFrame);
        a->onMouseUp = handler(&CapsuleAlgo::onMouseUp);
        platform::Record options{{"rollOverFrame", engine::ClipStates::REST}};
        piece->activeDragAndDropMC(options);
    }
    auto zone = gameClip(ZONE_SAC);
    _zone = zone;
    // The sack is just a target, measured by onEnterFrame with a hit test, so it takes no pointer
    // input of its own.
    setPointerInput(zone, false);
    _commonMenu->activeMASC();
}

void CapsuleAlgo::desactiveAll() {
    for (int n = gPiece; n <= NB_PIECES; ++n)
        if (auto it = _pieces.find(n); it != _pieces.end()) it->second->kill();
}

void CapsuleAlgo::onMouseDown(const platform::Record& e) {
    // One piece is held at a time. Its target is cleared below, so a value left from an earlier
    // drag cannot count for this one.
    if (gDrag) return;
    gDrag = clipOf(e);
    if (!gDrag) return;
    ClipAttachments::of(*gDrag)->timeline->GotoAndStop(engine::ClipStates::OVER);
    ClipAttachments::of(*gDrag)->values.set(CIBLE, platform::Value());
}

void CapsuleAlgo::onEnterFrame(const platform::Record& e) {
    auto piece = clipOf(e);
    auto zone = _zone.lock();
    if (!piece || !zone) return;
    // The pointer decides, against the sack's drawn shape, both on the stage.
    const auto stage = zone->stage();
    if (!stage) return;
    const bool inside = zone->hitTestPoint(stage->mouseX(), stage->mouseY(), true);
    ClipAttachments::of(*piece)->values.set(CIBLE, inside ? platform::Value(ZONE_SAC) : platform::Value());
}

void CapsuleAlgo::onMouseUp(const platform::Record& e) {
    auto piece = clipOf(e);
    if (!piece || piece != gDrag) return;
    gDrag = nullptr;
    // `pCible` is left alone here, because judgeDrop reads it once the story resumes.
    if (storyPaused()) {
        // The story cannot move now: the piece waits at home for the wake.
        auto a = ClipAttachments::of(*piece);
        if (a->returnOrigPoint) a->returnOrigPoint();
        a->timeline->GotoAndStop(engine::ClipStates::REST);
        _releasedInPause = piece;
        return;
    }
    judgeDrop(piece);
}

void CapsuleAlgo::storyResumed() {
    // The move empties the member, so a later resume does not judge the same piece again.
    if (auto piece = std::move(_releasedInPause)) judgeDrop(piece);
}

void CapsuleAlgo::judgeDrop(const platform::MovieClipPtr& piece) {
    auto a = ClipAttachments::of(*piece);
    const bool good = a->get(CIBLE).isText() && a->get(CIBLE).asText() == ZONE_SAC;
    if (!good) {
        if (a->returnOrigPoint) a->returnOrigPoint();
        a->timeline->GotoAndStop(engine::ClipStates::REST);
        // The pieces are disarmed while the "JEU_NO" comment plays; the wait label that follows
        // wraps and arms them anew.
        desactiveAll();
        playNoise("B_BACK");
        goToLabel("JEU_NO");
        _commonMenu->desactiveMASC();
        return;
    }
    piece->setEnabled(false);
    a->timeline->GotoAndStop(engine::ClipStates::PRESSED);
    piece->setVisible(false);
    playNoise("B_OK");
    for (auto& [n, wrapper] : _pieces)
        if (wrapper->mc() == piece) wrapper->kill();
    _commonMenu->desactiveMASC();
    ++gPiece;
    // `gPiece` is already raised, so the piece just dropped is `gPiece - 1`: after the fifth drop
    // it is 6 and getChar receives 5. Should getChar give no value, the label becomes
    // "JEU_PIECE_E", whose handler ends the game.
    goToLabel("JEU_PIECE_" + tools::GlobalesFunctions::getChar(gPiece - 1).value_or("E"));
}

void CapsuleAlgo::labelNO() { playComment("JEU_NO", call(&CapsuleAlgo::testeFin)); }

// A bad drop leaves `gPiece` unchanged, so a miss in turn 3 comes back to "ATTENTE_03".
void CapsuleAlgo::testeFin() { goToLabel("ATTENTE_" + G2D(gPiece)); }

void CapsuleAlgo::labelFinJeu() { playComment("JEU_PIECE_E", call(&CapsuleAlgo::Fin)); }

void CapsuleAlgo::Fin() { goToLabel(AFTER_GAME); }

} // namespace modules::rec_01
