#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A font a movie file describes: the name its text fields use and the
// installed family that draws it.
struct MovieFont {
    std::string name;
    std::string family;
    bool operator==(const MovieFont&) const = default;
};

// The font descriptions of every movie a runtime loaded, for the driver to
// register with the runtime's fonts. The runtime holds one
// (RuntimeServices::movieFonts): the null list until the driver wires the
// movie library's.
class MovieFontService {
public:
    virtual ~MovieFontService() = default;
    // Adds what is new; returns how many were added.
    virtual int add(const std::vector<MovieFont>& fonts) = 0;
    virtual std::vector<MovieFont> all() const = 0;
    // Grows with every addition, so a reader can tell when to look again.
    virtual std::uint64_t generation() const = 0;
};

// Keeps nothing: with no fonts wired there is nothing to register them with.
class NullMovieFontService : public MovieFontService {
public:
    int add(const std::vector<MovieFont>&) override { return 0; }
    std::vector<MovieFont> all() const override { return {}; }
    std::uint64_t generation() const override { return 0; }
};

} // namespace platform
