#include "platform/core/runtime/Session.h"

namespace platform {

Session::Session() : _generator(std::random_device{}()) {
    _randomSource = [this] { return random(); };
}

Session::~Session() { clear(); }

double Session::random() { return std::uniform_real_distribution<double>(0.0, 1.0)(_generator); }

void Session::clear() {
    // One at a time from the newest, each taken out first: a state that goes
    // may still look at the older ones.
    while (!_states.empty()) {
        auto last = std::move(_states.back().second);
        _states.pop_back();
        last.reset();
    }
}

} // namespace platform
