#pragma once
// Shared static helpers of the engine, the hosts and the modules.
// Namespaces of the engine layer: `tools` for src/tools, `engine` for src/engine.
#include "platform/core/display/DisplayObjectContainer.h"
#include "platform/core/display/Sprite.h"
#include "platform/core/values/Value.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// A uniform random number from 0 inclusive to 1 exclusive: the runtime's
// session's (Session::randomSource), or a test's own.
using RandomSource = std::function<double()>;

struct TimeParts {
    long long mn = 0;  // minutes, not limited to two digits
    int sec = 0;       // 0..59
    int cs = 0;        // hundredths 0..99
};

struct SizeInBound {
    double w = 0;
    double h = 0;
};

struct RectangleOptions {
    std::uint32_t color = 0;
    double alpha = 1;
    double x = 0;
    double y = 0;
    double w = 800;
    double h = 600;
};

class GlobalesFunctions {
public:
    GlobalesFunctions() = delete;

    using DisplayList = std::vector<platform::DisplayObjectPtr>;
    using Condition = std::function<bool(const platform::DisplayObjectPtr&, const platform::Record& params)>;

    // "mm:ss:cc"; the format argument exists for callers and is not used.
    static std::string timeToString(double milliseconds, std::string_view format = "mm:ss:cc");
    static TimeParts timeToObject(double milliseconds);

    // Leading zeros below 10 (below 100 for three digits); fractions are cut.
    static std::string gimme2digits(double n);
    static std::string gimme3digits(double n);
    static bool isEvenNumber(double n);

    // The image size scaled into the frame: `crop` false fits the whole image,
    // true covers the frame.
    static SizeInBound getSizeInBound(SizeInBound cadre, SizeInBound image, std::optional<bool> crop);

    // A hidden sprite holding one filled rectangle, without outline.
    static std::shared_ptr<platform::Sprite> createRectangle(const RectangleOptions& options = {});

    // 1..26 for one letter A..Z (any case), -1 otherwise.
    static int getCharIndex(std::string_view text);
    // "A".."Z" for 1..26, nothing otherwise.
    static std::optional<std::string> getChar(int n);
    // The text before its leftmost space at position 1 or later.
    static std::string deleteSpaceAtStringEnd(std::string_view text);
    // The folder of a path or address: percent escapes (also %uXXXX) decoded,
    // "\" read as "/", last segment dropped.
    static std::string getDirectoryPathOfFile(std::string_view path);

    // min..max, both included.
    static int randomInt(int min, int max, const RandomSource& random);
    // The elements in random order; `list` is emptied, as callers expect.
    static platform::List randomArray(platform::List& list, const RandomSource& random);
    // x..y in random order (empty when x > y).
    static std::vector<int> randomArrayFromXtoY(int x, int y, const RandomSource& random);
    // Number of elements loosely equal to the value (the text "1" equals 1).
    static int indexOfCout(const platform::List& list, const platform::Value& value);

    // "MENU.BT": the clip's name after those of its timeline-clip ancestors.
    static std::string parentsByPoints(const platform::DisplayObjectPtr& clip);

    static platform::DisplayObjectPtr getChildByNameRecursive(const platform::ContainerPtr& container,
                                                              std::string_view name);

    // Depth-first search: the root first, then each child's subtree in index
    // order. recursivityLevel 0 means no depth limit, N tests down to N levels
    // below the root, a negative level tests the root alone.
    static DisplayList getChildrenRecursive(const platform::DisplayObjectPtr& root, const Condition& condition,
                                            const platform::Record& params = {}, bool firstOnly = false,
                                            int recursivityLevel = 0);
    // Objects whose instance name holds a match of the pattern (ECMAScript
    // syntax; unanchored unless the pattern anchors itself, as in "^texte_").
    // Every part of a pattern that comes from data (an id, a name) goes
    // through escapePattern first, so data never acts as a pattern.
    static DisplayList getChildrenByNameRecursive(const platform::DisplayObjectPtr& root, const std::regex& pattern,
                                                  bool firstOnly = false, int recursivityLevel = 0);
    // The text read as a pattern; a text that is no pattern throws
    // std::invalid_argument naming it.
    static DisplayList getChildrenByNameRecursive(const platform::DisplayObjectPtr& root, std::string_view pattern,
                                                  bool firstOnly = false, int recursivityLevel = 0);
    // The text with every pattern character escaped: it matches itself only.
    static std::string escapePattern(std::string_view text);
    // Objects that are a T or derive from it.
    template <class T>
    static DisplayList getChildrenByTypeRecursive(const platform::DisplayObjectPtr& root, bool firstOnly = false,
                                                  int recursivityLevel = 0) {
        return getChildrenRecursive(
            root, [](const platform::DisplayObjectPtr& o, const platform::Record&) { return platform::as<T>(o) != nullptr; },
            {}, firstOnly, recursivityLevel);
    }
};

} // namespace tools
