/*
 * Checks that the registry of stopped clips lists a clip once in insertion order, tolerates a
 * repeated removal, and drops a clip once its last owner lets go.
 */
#include "engine/timelines/TimelineManager.h"

#include <gtest/gtest.h>

TEST(TimelineManager, KeepsEachClipOnceWithItsNameAndNeverKeepsOneAlive) {
    engine::TimelineManager manager;
    auto a = std::make_shared<platform::MovieClip>();
    auto b = std::make_shared<platform::MovieClip>();
    a->setName("A");
    b->setName("B");
    manager.addMovie(a);
    manager.addMovie(a);
    manager.addMovie(b);
    EXPECT_EQ(manager.stoppedMovies(), (std::vector<platform::MovieClipPtr>{a, b}));
    EXPECT_EQ(manager.stoppedMoviesName(), (std::vector<std::string>{"A", "B"}));
    manager.removeMovie(a);
    manager.removeMovie(a);
    EXPECT_FALSE(manager.isStoppedMovie(a));
    EXPECT_EQ(manager.stoppedMoviesName(), std::vector<std::string>{"B"});
    std::weak_ptr<platform::MovieClip> gone = b;
    // The list compared earlier was a temporary, so b is the last strong reference here.
    b.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(manager.stoppedMovies().empty());
    EXPECT_TRUE(manager.stoppedMoviesName().empty());
}
