/*
 * Checks that a registry keeps one factory per name and runs it anew for each creation. Asking for
 * a name that was not defined ends in an error carrying that name.
 */
#include "platform/core/runtime/ClassRegistry.h"
#include "platform/core/display/Sprite.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(ClassRegistry, TheFirstDefinitionWins) {
    ClassRegistry classes;
    EXPECT_TRUE(classes.define("Star", [] { return std::make_shared<Sprite>(); }));
    EXPECT_FALSE(classes.define("Star", [] { return std::make_shared<Shape>(); }));
    EXPECT_TRUE(classes.has("Star"));
    EXPECT_NE(classes.createAs<Sprite>("Star"), nullptr);
    EXPECT_EQ(classes.createAs<Shape>("Star"), nullptr); // made, but not a Shape
    // Each creation makes a new object.
    EXPECT_NE(classes.create("Star"), classes.create("Star"));
    EXPECT_THROW(classes.define("Empty", nullptr), std::invalid_argument);
    // Neither the refused second "Star" nor the null factory leaves an entry behind, so one name
    // is listed.
    EXPECT_EQ(classes.names(), std::vector<std::string>{"Star"});
}

TEST(ClassRegistry, AMissingClassIsAnErrorNamingIt) {
    ClassRegistry classes;
    try {
        classes.create("Nowhere");
        // Reached only if create returns, since the expected exception jumps straight to the
        // handler.
        FAIL() << "created";
    } catch (const ClassNotFoundError& e) {
        EXPECT_EQ(e.className(), "Nowhere");
        EXPECT_NE(std::string(e.what()).find("\"Nowhere\""), std::string::npos);
    }
    EXPECT_FALSE(classes.has("Nowhere"));
}
