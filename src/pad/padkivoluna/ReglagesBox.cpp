/*
 * Runs a window that picks the display quality: create arms a close button and four level buttons,
 * then marks the level in force. A press on a level goes through choose, which sets the host's
 * quality and marks the buttons again from what the host then reports. The button callbacks hold
 * the box weakly, so its owner must keep it alive for them to act. close disarms the buttons and
 * drops the clips and the engine, so a closed box is spent.
 */
#include "pad/padkivoluna/ReglagesBox.h"

#include "engine/HostContainer.h"
#include "pad/padkivoluna/WindowButton.h"
#include "platform/core/runtime/Trace.h"

#include <algorithm>
#include <cctype>

namespace pad::padkivoluna {

namespace {
std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
} // namespace

std::shared_ptr<ReglagesBox> ReglagesBox::create(const platform::MovieClipPtr& targetMC,
                                                 const engine::EnginePtr& engine,
                                                 engine::TimelineManagerPtr timelineManager, const std::string&) {
    auto box = std::make_shared<ReglagesBox>(Passkey{}, targetMC, engine, std::move(timelineManager));
    box->build();
    return box;
}

ReglagesBox::ReglagesBox(Passkey, const platform::MovieClipPtr& target, const engine::EnginePtr& engine,
                         engine::TimelineManagerPtr timelineManager)
    : targetMC(target), _fenetre(target), _timelineManager(std::move(timelineManager)), _engine(engine) {}

void ReglagesBox::build() {
    std::weak_ptr<ReglagesBox> weak = self<ReglagesBox>();
    _bt_fermer = armWindowButton(_fenetre, "BT_FERMER", _timelineManager, [weak] {
        if (auto box = weak.lock()) box->close();
    });
    // A missing clip still takes its slot, as null, so slot k keeps matching QUALITY_LEVELS[k]:
    // button 3 sits in slot 2, "high".
    for (int n = 1; n <= 4; ++n)
        _bts_vit.push_back(armWindowButton(_fenetre, "BT_VIT_0" + std::to_string(n), _timelineManager, [weak, n] {
            if (auto box = weak.lock()) box->choose(n);
        }));
    btsReglagesRefresh();
}

engine::InteractiveMoviePtr ReglagesBox::levelButton(int n) const {
    return n >= 1 && n <= static_cast<int>(_bts_vit.size()) ? _bts_vit[static_cast<std::size_t>(n - 1)] : nullptr;
}

// Expects n from 1 to 4, the values build binds, because it indexes the table directly.
void ReglagesBox::choose(int n) {
    auto engine = _engine.lock();
    if (!engine || !engine->host()) return;
    platform::trace("ReglagesBox quality", QUALITY_LEVELS[static_cast<std::size_t>(n - 1)]);
    engine->host()->setQuality(QUALITY_LEVELS[static_cast<std::size_t>(n - 1)]);
    btsReglagesRefresh();
}

void ReglagesBox::btsReglagesRefresh() {
    auto engine = _engine.lock();
    // With no host the string stays empty and matches no level, so each button present goes to
    // "E1" and is armed.
    const std::string current = engine && engine->host() ? upper(engine->host()->quality()) : std::string();
    for (std::size_t k = 0; k < _bts_vit.size(); ++k) {
        const auto& button = _bts_vit[k];
        if (!button) continue;
        if (upper(QUALITY_LEVELS[k]) == current) {
            button->GotoAndStop(platform::FrameRef(std::string("E3")));
            button->desactive();
        } else {
            button->GotoAndStop(platform::FrameRef(std::string("E1")));
            button->active();
        }
    }
}

void ReglagesBox::show(std::function<void()> callback) {
    _callback = std::move(callback);
    if (targetMC) targetMC->setVisible(true);
}

void ReglagesBox::close() {
    platform::trace("ReglagesBox close");
    if (_bt_fermer) _bt_fermer->kill();
    _bt_fermer.reset();
    if (targetMC) targetMC->gotoAndStop(platform::FrameRef(1));
    targetMC.reset();
    _fenetre.reset();
    _timelineManager.reset();
    _engine.reset();
    for (const auto& button : _bts_vit)
        if (button) button->kill();
    _bts_vit.clear();
    // Moved to a local before the call, so the callback runs once and finds the box already
    // cleared.
    auto callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
}

} // namespace pad::padkivoluna
