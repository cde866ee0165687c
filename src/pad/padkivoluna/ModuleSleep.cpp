/*
 * Counts the reasons for sleep as a set and calls sleep and wake on the active module only when
 * that set stops or starts being empty.
 */
#include "pad/padkivoluna/ModuleSleep.h"

#include "capsule/ICapsule.h"
#include "platform/core/runtime/Trace.h"

#include <exception>

namespace pad::padkivoluna {

namespace {
// The module's own errors are traced and dropped, as the hosts do.
template <class F>
void guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        platform::trace(what, "failed:", e.what());
    }
}
} // namespace

void ModuleSleep::hold(Reason reason) {
    // Read before the insert: a second reason, or the same one again, must not send the module to
    // sleep twice.
    const bool first = _reasons.empty();
    _reasons.insert(reason);
    if (!first) return;
    auto host = _host.lock();
    auto module = host ? host->activeModule() : nullptr;
    _sleeping = module;
    if (auto capsule = std::dynamic_pointer_cast<capsule::ICapsule>(module)) {
        guarded("sleep", [&] { capsule->sleep(); });
        platform::trace("SLEEP OK");
    }
}

void ModuleSleep::follow() {
    if (_reasons.empty()) return;
    auto host = _host.lock();
    auto module = host ? host->activeModule() : nullptr;
    // The module already asleep is left alone, so refreshing the pad repeatedly sends one sleep
    // only.
    if (!module || module == _sleeping.lock()) return;
    _sleeping = module;
    if (auto capsule = std::dynamic_pointer_cast<capsule::ICapsule>(module)) {
        guarded("sleep", [&] { capsule->sleep(); });
        platform::trace("SLEEP OK");
    }
}

void ModuleSleep::release(Reason reason) {
    // erase returns 0 for a reason that was not held, so an unmatched release wakes nothing.
    if (!_reasons.erase(reason) || !_reasons.empty()) return;
    auto module = _sleeping.lock();
    _sleeping.reset();
    if (auto capsule = std::dynamic_pointer_cast<capsule::ICapsule>(module)) {
        guarded("wake", [&] { capsule->wake(); });
        platform::trace("WAKE");
    }
}

} // namespace pad::padkivoluna
