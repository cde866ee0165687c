#include "tools/UniqueId.h"

#include "platform/core/runtime/Runtime.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace tools {

namespace {
constexpr char kDigits[] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};

void appendRandom(std::string& out, int count, const RandomSource& random) {
    for (int i = 0; i < count; ++i) {
        // A source that returns 1 (or more) must not read past the table.
        int index = std::clamp(static_cast<int>(random() * 16), 0, 15);
        out += kDigits[index];
    }
}
} // namespace

std::string UniqueId::createUID(platform::Runtime& runtime) {
    // The runtime's clock, so that a headless run names its connections the
    // same way on any machine; the random digits keep two names apart.
    return createUID(static_cast<long long>(runtime.now()), runtime.session().randomSource());
}

std::string UniqueId::createUID(long long epochMilliseconds, const RandomSource& random) {
    std::string id;
    id.reserve(36);
    appendRandom(id, 8, random);
    for (int i = 0; i < 3; ++i) {
        id += '-';
        appendRandom(id, 4, random);
    }
    id += '-';
    char clock[9];
    std::snprintf(clock, sizeof clock, "%08X", static_cast<unsigned>(static_cast<std::uint64_t>(epochMilliseconds) & 0xFFFFFFFFu));
    id += clock;
    appendRandom(id, 4, random);
    return id;
}

} // namespace tools
