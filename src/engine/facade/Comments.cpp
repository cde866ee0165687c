/*
 * Runs the life of one spoken comment together with its subtitle, music level, mascot and click
 * catcher. Starting a comment first ends the one before; a natural end and an accepted click both
 * arrive in sound_complete, which tears everything down through endComment and then runs the end
 * action. _commentPlaying says whether there is a current comment, and most steps read it, so it
 * is set early at the start and cleared late at the end. A pause position of NaN means "not
 * paused".
 */
#include "engine/Context.h"
#include "engine/facade/Comments.h"

#include "engine/config/Members.h"
#include "engine/medias/MediaSon.h"
#include "engine/text/Subtitles.h"
#include "engine/typeargument/CommentObject.h"
#include "platform/core/events/InputEvents.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "tools/GlobalesFunctions.h"

#include <array>
#include <string_view>

namespace engine {

using platform::Record;
using platform::Value;

namespace {

// The click clock of the run's comments (see Comments::nextClickTime).
struct CommentClickClock {
    std::int32_t next = 0;
};

// The comment's code in traces: the id's "_"-separated parts from the fifth on.
std::string commentCode(const std::string& id) {
    size_t at = 0;
    // Each pass steps over one underscore: "B_a_b_c_05_x" gives "05_x", and an id with fewer than
    // four underscores gives an empty code.
    for (int part = 0; part < 4; ++part) {
        at = id.find('_', at);
        if (at == std::string::npos) return "";
        ++at;
    }
    return id.substr(at);
}

// Only the part after the last underscore counts, and it must match exactly: "B_x_BI" is a mascot
// id, "B_BI_x" is not. An id without an underscore is compared whole.
bool isMascotId(const std::string& id) {
    static constexpr std::array<std::string_view, 6> kMascot = {"BI", "BZ", "ZE", "ZO", "SZ", "ZA"};
    const auto last = id.rfind('_');
    const std::string_view tail = last == std::string::npos ? std::string_view(id) : std::string_view(id).substr(last + 1);
    for (auto m : kMascot)
        if (tail == m) return true;
    return false;
}

} // namespace

std::int32_t& Comments::nextClickTime() const {
    return _config.context->runtime().session().state<CommentClickClock>().next;
}

std::int32_t Comments::clockNow() const { return static_cast<std::int32_t>(_config.context->runtime().getTimer()); }

void Comments::start() {
    _levelCZ = _config.APP.lock();
    nextClickTime() = clockNow();
}

void Comments::startComment(const std::shared_ptr<MediaSon>& sound, const Record& request) {
    // Comes before the new sound is stored, because endComment finds the old sound, its catcher
    // and its listener through the members.
    stopComment();
    _commentPlaying = sound;
    _commentPausePosition = std::nan("");
    showSubtitle(sound->id);
    // testSpecialComment looks at the current comment, so _commentPlaying must already be set
    // here.
    if (testSpecialComment()) mascot(true);
    // An empty zapBlock, given neither by the request nor by the resource element, also gets a
    // catcher.
    if (zapBlockOf(*sound, request) != CommentObject::NOZAP_NOBLOCK) showCatcher(sound->id);
    if (_music.isOn()) {
        if (_music.silenced()) platform::trace("playComment: the music stays at 0 until it is turned on again");
        _music.set(_music.level(true));
    }
    // Attached before play, so that the end cannot come unheard.
    listenToCommentEnd(sound);
    const Value callback = request.get("callback");
    // The callback value is copied into the action, which therefore does not depend on the request
    // still being there when the comment ends.
    _actionFinComment = callback.isFunction() ? std::function<void()>([callback] { callback.call(); }) : nullptr;
    sound->play(0, toInt32Member(request.get("loops")));
}

std::string Comments::zapBlockOf(const MediaSon& sound, const Record& request) {
    const Value asked = request.get("zapBlock");
    if (asked.isText()) return asked.asText();
    return sound.nodexml().attribute("zapBlock").as_string();
}

void Comments::showCatcher(const std::string& soundId) {
    cz = std::make_shared<platform::Sprite>();
    // Alpha 0 keeps the area unseen, while it stays visible as far as the display list is
    // concerned.
    auto area = tools::GlobalesFunctions::createRectangle({.color = 0x00FF00, .alpha = 0});
    area->setVisible(true);
    cz->addChild(area);
    // A catcher made at 10000 sets the clock to 11600: a click at 11600 is still ignored, one at
    // 11601 skips the comment and moves the clock to 13201.
    nextClickTime() = clockNow() + MIN_ZAP_INTERVAL;
    cz->on(platform::MouseEvent::CLICK, whileAlive([this](platform::Event&) { onCatcherClick(); }));
    if (auto level = _levelCZ.lock()) level->addChild(cz);
    else platform::trace("playComment: no container for the click catcher of", soundId);
    cz->setVisible(true);
}

void Comments::listenToCommentEnd(const std::shared_ptr<MediaSon>& sound) {
    stopListeningToCommentEnd();
    // Only the current comment is listened to: its end is that comment's.
    _commentEndHandler =
        sound->on(platform::Event::SOUND_COMPLETE, whileAlive([this](platform::Event&) { sound_complete(); }));
    _commentListened = sound;
}

// The sound is held weakly and may be gone already; the handler and the reference are cleared
// either way, so calling this twice does no harm.
void Comments::stopListeningToCommentEnd() {
    if (auto sound = _commentListened.lock(); sound && _commentEndHandler)
        sound->removeEventListener(platform::Event::SOUND_COMPLETE, _commentEndHandler);
    _commentEndHandler = nullptr;
    _commentListened.reset();
}

void Comments::onCatcherClick() {
    const std::int32_t t = clockNow();
    // A click too early is ignored and not remembered.
    if (t <= nextClickTime()) return;
    nextClickTime() = t + MIN_ZAP_INTERVAL;
    // (No collection to ask for here: memory is released as references go.)
    sound_complete();
}

void Comments::sound_complete() {
    auto keep = keepOwner(); // the end action may let go of the engine
    if (!_commentPlaying) return;
    // Last, and once: it may start the next comment at once.
    if (auto action = endComment("finComment")) action();
}

// The order matters. The trace and the mascot test need the current comment, so it is reset after
// them. The end listener goes before the sound is stopped, so nothing that stop sends can come
// back as a second end.
std::function<void()> Comments::endComment(const char* traceWord) {
    platform::trace(traceWord, commentCode(_commentPlaying->id));
    removeCatcher();
    stopListeningToCommentEnd();
    _commentPlaying->stop();
    hideSubtitle();
    if (testSpecialComment()) mascot(false);
    _commentPlaying.reset();
    _commentPausePosition = std::nan("");
    if (_music.isOn()) _music.set(_music.level(false));
    // The member is emptied as the action is handed over, so it runs at most once, and a comment
    // started from inside it can store its own.
    return std::exchange(_actionFinComment, nullptr);
}

void Comments::removeCatcher() {
    if (!cz) return;
    if (auto parent = cz->parent()) parent->removeChild(cz);
    cz.reset();
}

// The end action that endComment returns is dropped here, so the request's callback is not called
// for a stopped comment.
void Comments::stopComment() {
    if (_commentPlaying) endComment("stopComment");
}

void Comments::stopAllComments(const std::vector<std::shared_ptr<MediaSon>>& soundsOfStore) const {
    platform::trace("stopAllComments");
    // rfind from position 0 tests the start of the id only: "B_x" plays on, "C_B_x" is stopped.
    for (const auto& sound : soundsOfStore)
        if (sound->id.rfind("B_", 0) != 0) sound->stop();
}

void Comments::pauseComment() {
    if (!_commentPlaying) return;
    // Listening ends before the stop, so a pause is not taken for the comment's end. The position
    // is read before the stop as well; the subtitle, the catcher and the end action stay in place
    // for wakeComment.
    stopListeningToCommentEnd();
    _commentPausePosition = _commentPlaying->position();
    platform::trace("_commentPausePosition", _commentPausePosition);
    _commentPlaying->stop();
}

// Position 0 is a valid pause point, since NaN marks "not paused". Setting NaN again after the
// restart makes a second call do nothing.
void Comments::wakeComment() {
    // Only a comment that pauseComment paused: one started since plays on.
    if (!_commentPlaying || std::isnan(_commentPausePosition)) return;
    platform::trace("_commentPausePosition", _commentPausePosition);
    _commentPlaying->play(_commentPausePosition, 0);
    _commentPausePosition = std::nan("");
    listenToCommentEnd(_commentPlaying);
}

bool Comments::testSpecialComment() const {
    if (!_commentPlaying || !isMascotId(_commentPlaying->id)) return false;
    platform::trace("comment MASCOTTE detecté");
    return true;
}

void Comments::mascot(bool talking) const {
    auto app = _config.APP.lock();
    if (!app) return;
    if (talking) app->talk();
    else app->talkEnd();
}

void Comments::showSubtitle(const std::string& soundId) const {
    if (_config.subtitlesBloc) _config.subtitlesBloc->showByCommentID(soundId);
}

void Comments::hideSubtitle() const {
    if (_config.subtitlesBloc) _config.subtitlesBloc->hide();
}

void Comments::setSubtitleBandVisible(bool on) const {
    if (_config.subtitlesBloc) _config.subtitlesBloc->setVisible(on);
}

} // namespace engine
