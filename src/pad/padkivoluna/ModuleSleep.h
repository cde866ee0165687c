#pragma once
#include "engine/HostContainer.h"

#include <memory>
#include <set>

namespace pad::padkivoluna {

// Why the pad keeps the active module asleep: the pad is open, the credits
// window or the settings window is open. The module is put to sleep on the
// first reason and woken when the last one ends, so closing one window while
// the other is open, or the pad closing over an open window, leaves it
// asleep. The module woken is the one put to sleep (when it still lives).
class ModuleSleep {
public:
    enum class Reason { Pad, Credits, Settings };

    explicit ModuleSleep(std::weak_ptr<engine::HostContainer> host) : _host(std::move(host)) {}

    void hold(Reason reason);
    void release(Reason reason);
    bool holds(Reason reason) const { return _reasons.count(reason) != 0; }
    // A window (credits or settings) is open.
    bool windowOpen() const { return holds(Reason::Credits) || holds(Reason::Settings); }
    bool asleep() const { return !_reasons.empty(); }
    // A new module became active while a reason holds (a window stayed open
    // over a module change): it sleeps too, and is the one to wake.
    void follow();

private:
    std::weak_ptr<engine::HostContainer> _host;
    std::set<Reason> _reasons;
    std::weak_ptr<platform::Object> _sleeping;
};

} // namespace pad::padkivoluna
