/*
 * Checks the general helpers: number and time text, paths, sizes, random order, loose counting and
 * searches in a display tree. Random helpers take their source as an argument, so scripted draws
 * make their results exact, while a session's source is used where only the range or the contents
 * matter. The searches share a fixed tree of seven objects, rebuilt for each test, whose order of
 * children decides the order of the results.
 */
#include "support/TestRuntime.h"
#include "tools/GlobalesFunctions.h"

#include "platform/core/display/MovieClip.h"
#include "platform/core/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using tools::GlobalesFunctions;
using tools::RandomSource;

namespace {

// A random source that plays back a fixed list of draws.
RandomSource scripted(std::vector<double> draws) {
    // The position sits behind a shared pointer, so copies of the source go on from the same draw.
    // Draws repeat from the start when they run out; the list must not be empty, as its size is
    // the divisor.
    auto state = std::make_shared<std::pair<std::vector<double>, size_t>>(std::move(draws), 0);
    return [state] {
        double v = state->first[state->second % state->first.size()];
        ++state->second;
        return v;
    };
}

template <class T = platform::Sprite>
std::shared_ptr<T> named(const std::string& name, const std::shared_ptr<platform::DisplayObjectContainer>& parent = nullptr) {
    auto o = std::make_shared<T>();
    o->setName(name);
    // Children are appended, so the order of the calls is the order in which searches meet them.
    if (parent) parent->addChild(o);
    return o;
}

std::vector<std::string> names(const GlobalesFunctions::DisplayList& list) {
    std::vector<std::string> out;
    for (const auto& o : list) out.push_back(o->name());
    return out;
}

} // namespace

TEST(GlobalesFunctions, DigitsWithLeadingZeros) {
    struct Case { double n; const char* two; const char* three; };
    // The fraction is dropped first, so 9.9 gives "09". Zeros depend on the value and not on the
    // length of the text: -3 is below ten and gets its zero before the sign, "0-3". Longer numbers
    // are never cut.
    const Case cases[] = {
        {0, "00", "000"}, {9, "09", "009"}, {10, "10", "010"}, {42, "42", "042"}, {122, "122", "122"},
        {1234, "1234", "1234"}, {-3, "0-3", "00-3"}, {9.9, "09", "009"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GlobalesFunctions::gimme2digits(c.n), c.two) << c.n;
        EXPECT_EQ(GlobalesFunctions::gimme3digits(c.n), c.three) << c.n;
    }
}

TEST(GlobalesFunctions, TimeFormatting) {
    struct Case { double ms; const char* text; long long mn; int sec; int cs; };
    // 125430 ms is 2 minutes, 5 seconds and 430 ms, shown as 43 hundredths. Hundredths are cut,
    // not rounded (999 gives 99), and minutes run past 59 because there is no hour field.
    const Case cases[] = {
        {125430, "02:05:43", 2, 5, 43}, {999, "00:00:99", 0, 0, 99}, {6000000, "100:00:00", 100, 0, 0}, {0, "00:00:00", 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GlobalesFunctions::timeToString(c.ms), c.text);
        auto t = GlobalesFunctions::timeToObject(c.ms);
        EXPECT_EQ(t.mn, c.mn);
        EXPECT_EQ(t.sec, c.sec);
        EXPECT_EQ(t.cs, c.cs);
    }
}

TEST(GlobalesFunctions, TextHelpers) {
    struct Cut { const char* in; const char* out; };
    // Everything from the first blank on is cut, not just a blank at the end: "a b c" gives "a". A
    // text that starts with a blank is kept whole.
    for (const auto& c : {Cut{"22 ", "22"}, Cut{"CLIP A", "CLIP"}, Cut{"a b c", "a"}, Cut{" 22", " 22"}, Cut{"", ""}, Cut{"ABC", "ABC"}})
        EXPECT_EQ(GlobalesFunctions::deleteSpaceAtStringEnd(c.in), c.out) << c.in;

    // Letters count from 1, in either case. Longer texts and other characters give -1, and getChar
    // returns nothing outside 1 to 26.
    EXPECT_EQ(GlobalesFunctions::getCharIndex("b"), 2);
    EXPECT_EQ(GlobalesFunctions::getCharIndex("Z"), 26);
    EXPECT_EQ(GlobalesFunctions::getCharIndex("AB"), -1);
    EXPECT_EQ(GlobalesFunctions::getCharIndex("3"), -1);
    EXPECT_EQ(GlobalesFunctions::getChar(1), "A");
    EXPECT_EQ(GlobalesFunctions::getChar(26), "Z");
    EXPECT_FALSE(GlobalesFunctions::getChar(0));
    EXPECT_FALSE(GlobalesFunctions::getChar(27));

    EXPECT_TRUE(GlobalesFunctions::isEvenNumber(0));
    EXPECT_TRUE(GlobalesFunctions::isEvenNumber(-4));
    EXPECT_FALSE(GlobalesFunctions::isEvenNumber(3));
    // The number is not cut to 2 before the test.
    EXPECT_FALSE(GlobalesFunctions::isEvenNumber(2.5));
}

TEST(GlobalesFunctions, DirectoryOfPath) {
    struct Case { const char* in; const char* out; };
    // Backslashes become slashes, the last slash and what follows go, and escapes are decoded. An
    // incomplete escape such as "%2" stays as text. Decoding runs once: in "%u002541" the first
    // six characters give "%", and the resulting "%41" is not decoded again.
    const Case cases[] = {
        {"a/b/c.xml", "a/b"}, {"a\\b\\c.xml", "a/b"}, {"c.xml", ""}, {"a/b/", "a/b"}, {"a%20b/c", "a b"},
        {"a%u00E9/c", "a\xC3\xA9"}, {"a%2/c", "a%2"}, {"%u002541/x", "%41"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(GlobalesFunctions::getDirectoryPathOfFile(c.in), c.out) << c.in;
}

TEST(GlobalesFunctions, SizeInBound) {
    using tools::SizeInBound;
    const SizeInBound frame{400, 300};
    const SizeInBound wide{800, 200};
    // Fitting takes the smaller scale, 400/800 = 0.5, which gives 400 by 100. Covering takes the
    // larger one, 300/200 = 1.5, which gives 1200 by 300 and overflows the frame's width.
    auto fit = GlobalesFunctions::getSizeInBound(frame, wide, false);
    EXPECT_DOUBLE_EQ(fit.w, 400);
    EXPECT_DOUBLE_EQ(fit.h, 100);
    auto cover = GlobalesFunctions::getSizeInBound(frame, wide, true);
    EXPECT_DOUBLE_EQ(cover.h, 300);
    EXPECT_DOUBLE_EQ(cover.w, 1200);
    // Without crop the height always fills the frame.
    auto none = GlobalesFunctions::getSizeInBound(frame, wide, std::nullopt);
    EXPECT_DOUBLE_EQ(none.h, 300);
    // Here the width sets the scale, 400/100 = 4, so the height overflows instead.
    auto tall = GlobalesFunctions::getSizeInBound(frame, {100, 400}, true);
    EXPECT_DOUBLE_EQ(tall.w, 400);
    EXPECT_DOUBLE_EQ(tall.h, 1600);
}

TEST(GlobalesFunctions, RandomIntCoversTheRangeAndNothingElse) {
    std::set<int> seen;
    // Sixty evenly spaced draws from 0 to 59/60 have to reach all six values, with both bounds
    // included.
    for (int i = 0; i < 60; ++i) seen.insert(GlobalesFunctions::randomInt(5, 10, scripted({i / 60.0})));
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(GlobalesFunctions::randomInt(5, 10, scripted({0.999999})), 10);
    platform::Session session;
    for (int i = 0; i < 200; ++i) {
        int n = GlobalesFunctions::randomInt(-2, 2, session.randomSource());
        EXPECT_GE(n, -2);
        EXPECT_LE(n, 2);
    }
}

TEST(GlobalesFunctions, RandomOrderDrawsFromWhatIsLeftAndEmptiesTheList) {
    platform::List list{"a", "b", "c", "d"};
    // Draws 0.99 (last of 4: d), 0 (first of a,b,c: a), 0.5 (second of b,c: c), then b.
    auto out = GlobalesFunctions::randomArray(list, scripted({0.99, 0.0, 0.5, 0.0}));
    // The caller's own list is taken apart, so pass a copy if it is needed afterwards.
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(out, (platform::List{"d", "a", "c", "b"}));

    platform::Session session;
    auto ints = GlobalesFunctions::randomArrayFromXtoY(3, 9, session.randomSource());
    // Sorting removes the random order and shows that each number came exactly once.
    std::sort(ints.begin(), ints.end());
    EXPECT_EQ(ints, (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(GlobalesFunctions::randomArrayFromXtoY(4, 3, session.randomSource()).empty());
}

TEST(GlobalesFunctions, LooseCount) {
    platform::List list{1, "1", " 1 ", true, "x", platform::Value::null(), 2};
    // The number 1 matches 1, "1", " 1 " and true, hence 4. Below, an empty Value matches the null
    // entry.
    EXPECT_EQ(GlobalesFunctions::indexOfCout(list, platform::Value(1)), 4);
    EXPECT_EQ(GlobalesFunctions::indexOfCout(list, platform::Value("x")), 1);
    EXPECT_EQ(GlobalesFunctions::indexOfCout(list, platform::Value()), 1);
}

class DisplayTreeSearch : public ::testing::Test {
protected:
    TestRuntime rt{{FIXTURES_DIR, 800, 600, 24}};
    // root
    //   MENU (clip)      -> BT (clip), texte_TE00 (sprite)
    //   texte_LM00 (sprite) -> deep (sprite) -> texte_IB00 (sprite)
    std::shared_ptr<platform::Sprite> root = named("root");
    // Members are initialised in the order of their declaration, so a parent must stand above its
    // children.
    std::shared_ptr<platform::MovieClip> menu = named<platform::MovieClip>("MENU", root);
    std::shared_ptr<platform::MovieClip> bt = named<platform::MovieClip>("BT", menu);
    std::shared_ptr<platform::Sprite> te = named("texte_TE00", menu);
    std::shared_ptr<platform::Sprite> lm = named("texte_LM00", root);
    std::shared_ptr<platform::Sprite> deep = named("deep", lm);
    std::shared_ptr<platform::Sprite> ib = named("texte_IB00", deep);
};

TEST_F(DisplayTreeSearch, DepthFirstWithTheRootFirst) {
    // The root is put to the test like any other object, and a branch is finished before the next
    // sibling begins.
    auto all = GlobalesFunctions::getChildrenRecursive(root, [](auto&, auto&) { return true; });
    EXPECT_EQ(names(all), (std::vector<std::string>{"root", "MENU", "BT", "texte_TE00", "texte_LM00", "deep", "texte_IB00"}));
}

TEST_F(DisplayTreeSearch, DepthBudget) {
    struct Case { int level; bool firstOnly; std::vector<std::string> found; };
    // A level of 0 means no limit, and a negative one finds nothing. Level 1 reaches the root's
    // children, so only texte_LM00 fits; texte_TE00 needs 2 and texte_IB00 needs 3. With firstOnly
    // and no limit texte_TE00 wins, although it lies deeper than texte_LM00, because MENU's branch
    // is walked first.
    const Case cases[] = {
        {0, false, {"texte_TE00", "texte_LM00", "texte_IB00"}},
        {1, false, {"texte_LM00"}},
        {2, false, {"texte_TE00", "texte_LM00"}},
        {3, false, {"texte_TE00", "texte_LM00", "texte_IB00"}},
        {-1, false, {}},
        {1, true, {"texte_LM00"}},
        {0, true, {"texte_TE00"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names(GlobalesFunctions::getChildrenByNameRecursive(root, "texte_", c.firstOnly, c.level)), c.found)
            << "level " << c.level << " firstOnly " << c.firstOnly;
    // A grandchild is found only when the budget reaches it.
    EXPECT_TRUE(GlobalesFunctions::getChildrenByNameRecursive(root, "IB00", true, 1).empty());
    EXPECT_EQ(names(GlobalesFunctions::getChildrenByNameRecursive(root, "IB00", true, 0)), std::vector<std::string>{"texte_IB00"});
}

TEST_F(DisplayTreeSearch, NamesAreMatchedByPatternsWithDataEscaped) {
    EXPECT_EQ(names(GlobalesFunctions::getChildrenByNameRecursive(root, "^texte_")),
              (std::vector<std::string>{"texte_TE00", "texte_LM00", "texte_IB00"}));
    EXPECT_EQ(names(GlobalesFunctions::getChildrenByNameRecursive(root, "^root$")), std::vector<std::string>{"root"});
    EXPECT_TRUE(GlobalesFunctions::getChildrenByNameRecursive(root, "^TE00").empty()) << "anchored at the start";
    // A pattern that cannot be compiled throws instead of finding nothing.
    EXPECT_THROW(GlobalesFunctions::getChildrenByNameRecursive(root, "texte_("), std::invalid_argument);

    // Ids from data, escaped into "^texte_" + id: each finds its own models only.
    for (const char* name : {"texte_a.b", "texte_axb", "texte_a*", "texte_(x", "texte_id$", "texte_id$2"})
        named(name, root);
    struct Case { const char* id; std::vector<std::string> found; };
    const Case cases[] = {
        {"a.b", {"texte_a.b"}},
        {"a*", {"texte_a*"}},
        {"(x", {"texte_(x"}},
        {"id$", {"texte_id$", "texte_id$2"}},
        {"[z]|.", {}},
        {"a", {"texte_a.b", "texte_axb", "texte_a*"}},
    };
    for (const auto& c : cases) {
        const std::string pattern = "^texte_" + GlobalesFunctions::escapePattern(c.id);
        EXPECT_EQ(names(GlobalesFunctions::getChildrenByNameRecursive(root, pattern)), c.found) << c.id;
    }
    EXPECT_EQ(GlobalesFunctions::escapePattern("a.b*(c)$^|?+[]{}\\"), "a\\.b\\*\\(c\\)\\$\\^\\|\\?\\+\\[\\]\\{\\}\\\\");
}

TEST_F(DisplayTreeSearch, ByTypeAndByName) {
    EXPECT_EQ(names(GlobalesFunctions::getChildrenByTypeRecursive<platform::MovieClip>(root)),
              (std::vector<std::string>{"MENU", "BT"}));
    EXPECT_EQ(GlobalesFunctions::getChildByNameRecursive(root, "texte_IB00"), ib);
    EXPECT_EQ(GlobalesFunctions::getChildByNameRecursive(root, "nothing"), nullptr);
    // A direct child wins over an earlier deeper one.
    auto late = named("BT", root);
    EXPECT_EQ(GlobalesFunctions::getChildByNameRecursive(root, "BT"), late);
    // A null root gives an empty list, so callers need no check of their own.
    EXPECT_TRUE(GlobalesFunctions::getChildrenRecursive(nullptr, [](auto&, auto&) { return true; }).empty());
}

TEST_F(DisplayTreeSearch, ParentsByPointsStopsAtTheFirstNonClip) {
    // The names are joined while going up through clips; root is a plain sprite, so the path
    // starts at MENU.
    EXPECT_EQ(GlobalesFunctions::parentsByPoints(bt), "MENU.BT");
    EXPECT_EQ(GlobalesFunctions::parentsByPoints(menu), "MENU");
}

TEST_F(DisplayTreeSearch, RectangleIsHiddenAndFilled) {
    auto r = GlobalesFunctions::createRectangle({0xFF0000, 0.5, 10, 20, 30, 40});
    EXPECT_FALSE(r->visible());
    // The bounds are taken in the shape's own space, so 10 and 20 belong to the drawing and not to
    // its position.
    auto b = r->getBounds(r.get());
    EXPECT_NEAR(b.x, 10, 1e-6);
    EXPECT_NEAR(b.y, 20, 1e-6);
    EXPECT_NEAR(b.width, 30, 1e-6);
    EXPECT_NEAR(b.height, 40, 1e-6);
    auto d = GlobalesFunctions::createRectangle();
    // The default width equals the 800 given to the fixture's runtime.
    EXPECT_NEAR(d->getBounds(d.get()).width, 800, 1e-6);
}
