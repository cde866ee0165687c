#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace platform {

// The libraries under SDL (ALSA's, the display clients) write their own lines
// on stderr while SDL looks for a device or a display; the reason that
// matters comes back through SDL_GetError. While one of these lives, the
// process's stderr points to /dev/null. Only for the frame loop's thread,
// around SDL's start-up calls.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        _saved = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (_saved >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        if (_saved < 0) return;
        std::fflush(stderr);
        ::dup2(_saved, STDERR_FILENO);
        ::close(_saved);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int _saved = -1;
};

} // namespace platform
