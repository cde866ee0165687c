// The chapter-menu search: depth bound, the first "MENU" found, what is
// skipped.
#include "app/VerbelRecit.h"
#include "platform/core/display/MovieClip.h"
#include "platform/core/display/Sprite.h"
#include "platform/core/runtime/Runtime.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

MovieClipPtr clip(const std::string& name) {
    auto c = std::make_shared<MovieClip>();
    c->setName(name);
    return c;
}

// A chain of `levels` sprites under `root`; returns the deepest.
ContainerPtr chain(const ContainerPtr& root, int levels) {
    ContainerPtr at = root;
    for (int i = 0; i < levels; ++i) {
        auto next = std::make_shared<Sprite>();
        at->addChild(next);
        at = next;
    }
    return at;
}

// Starts at depth 0 with no clip found, and turns a failed search into null so that the tests
// compare a single value.
MovieClipPtr search(const ContainerPtr& content) {
    app::SearchToken token{content, 0, nullptr};
    return app::searchMenuInChildren(token) ? token.menuClip : nullptr;
}

class MenuSearch : public ::testing::Test {
protected:
    Runtime rt;
    // Declared after the runtime and therefore destroyed before it.
    ContainerPtr content = std::make_shared<Sprite>();
};

TEST_F(MenuSearch, FindsAMenuDownToTheDepthBoundAndNoDeeper) {
    // The menu's parent lies `depth` levels under "content" (depth 0).
    struct Case {
        int depth;
        bool found;
    };
    // The limit lies between 51 and 52: a menu whose parent is 51 levels down is still found, and
    // one level more hides it.
    for (const Case c : {Case{0, true}, Case{3, true}, Case{50, true}, Case{51, true}, Case{52, false},
                         Case{80, false}}) {
        // A new tree for each case, so that a menu from an earlier case cannot be found instead.
        auto root = std::make_shared<Sprite>();
        auto menu = clip("MENU");
        // With 0 levels chain returns the root itself, and the menu becomes its direct child.
        chain(root, c.depth)->addChild(menu);
        EXPECT_EQ(search(root), c.found ? menu : nullptr) << "menu under " << c.depth << " levels";
    }
}

TEST_F(MenuSearch, ReturnsTheFirstMenuDepthFirstInChildOrder) {
    auto first = std::make_shared<Sprite>();
    auto deepMenu = clip("MENU");
    // This menu lies six levels below the content but in its first child. A breadth-first search
    // would return the shallow one instead.
    chain(first, 4)->addChild(deepMenu);
    content->addChild(first);
    auto shallowMenu = clip("MENU");
    content->addChild(shallowMenu);
    EXPECT_EQ(search(content), deepMenu);
}

TEST_F(MenuSearch, SkipsWhatIsNotAContainerAndLooksInsideContainersThatAreNotClips) {
    auto shape = std::make_shared<Shape>();
    shape->setName("MENU");
    content->addChild(shape);
    auto sprite = std::make_shared<Sprite>();
    // The right name is not enough: a sprite is not a movie clip, so the search must pass it over
    // as a result yet still enter it to reach the inner clip.
    sprite->setName("MENU");
    auto inner = clip("MENU");
    sprite->addChild(inner);
    content->addChild(sprite);
    EXPECT_EQ(search(content), inner);
}

TEST_F(MenuSearch, AnOtherwiseNamedClipOrAnEmptyTreeGivesNothing) {
    EXPECT_EQ(search(content), nullptr);
    // The name must match whole and in case, so neither a longer name nor a lower-case one counts.
    content->addChild(clip("MENU_REC"));
    content->addChild(clip("menu"));
    EXPECT_EQ(search(content), nullptr);
    EXPECT_EQ(search(nullptr), nullptr);
}

} // namespace
