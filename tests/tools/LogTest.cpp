/*
 * Pins the log's text: a blank follows each item, so a call without items adds a bare new line.
 */
#include "tools/Log.h"

#include <gtest/gtest.h>

TEST(Log, LinesEndWithABlankAndANewLine) {
    tools::Log log;
    EXPECT_EQ(log.toString(), "");
    log.addLog("a", 1);
    log.addLog();
    log.addLog(true, 2.5, "x");
    EXPECT_EQ(log.toString(), "a 1 \n\ntrue 2.5 x \n");
    log.clear();
    EXPECT_EQ(log.toString(), "");
}
