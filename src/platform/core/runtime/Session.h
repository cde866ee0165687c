#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <typeindex>
#include <utility>
#include <vector>

namespace platform {

// What one run of the story keeps while it plays: the random numbers, and
// the state that the layers above keep for the whole run (the comment click
// clock, whether the welcome was said, the print manager, the newsletter
// flag, the support library's context). Owned by the runtime, so a second
// runtime in the same process starts from nothing; the layers above reach
// their part through the runtime they are given (their getInstance names
// are accessors on it).
class Session {
public:
    using RandomSource = std::function<double()>;

    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // A uniform number from 0 inclusive to 1 exclusive.
    double random();
    // The same as a source for code that takes one (it refers to this session).
    const RandomSource& randomSource() const { return _randomSource; }
    // Makes the draws repeat the sequence of `seed` (a headless run plays the
    // same each time).
    void seedRandom(std::uint64_t seed) { _generator.seed(seed); }

    // The session's one T, made by `make()` (a std::shared_ptr<T>) at the
    // first call.
    template <class T, class Make>
    T& state(Make&& make) {
        for (const auto& [type, held] : _states)
            if (type == std::type_index(typeid(T))) return *static_cast<T*>(held.get());
        std::shared_ptr<T> made = std::forward<Make>(make)();
        T& out = *made;
        _states.emplace_back(std::type_index(typeid(T)), std::move(made));
        return out;
    }
    // The same, default-made.
    template <class T>
    T& state() {
        return state<T>([] { return std::make_shared<T>(); });
    }

    // Drops every state, the newest first (the runtime does it before its
    // display tree goes, so that nothing a state holds outlives the tree).
    void clear();

private:
    std::mt19937_64 _generator;
    RandomSource _randomSource;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> _states;
};

} // namespace platform
