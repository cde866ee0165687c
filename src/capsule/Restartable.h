#pragma once

namespace capsule {

// A capsule that can begin again from its first step on the same engine and
// movies (the title page); the app shell restarts it when the home screen
// comes back.
class Restartable {
public:
    virtual ~Restartable() = default;
    virtual void restart() = 0;
};

} // namespace capsule
