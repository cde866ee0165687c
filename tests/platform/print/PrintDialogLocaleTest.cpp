#include "support/TestRuntime.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/services/PrintJobService.h"
#include "platform/print/PrintDialog.h"
#include "support/DecimalCommaLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

// GTK's set-up, the first time a print dialog is asked for, used to switch the
// whole process to the locale of the environment, so that "0.5" no longer
// read under a decimal-comma locale. The process stays in the C locale.
TEST(PrintDialog, SettingUpGtkLeavesTheProcessInTheCLocale) {
    {
        testsupport::DecimalCommaLocale available; // only to know that the locale exists
        if (!available.active()) GTEST_SKIP() << testsupport::DecimalCommaLocale::kMissing;
    }
    ASSERT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), "C");
    // The user's environment; no display, so that no dialog can open.
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    TestRuntime rt{{FIXTURES_DIR, 100, 100, 24}};
    platform::usePrintDialog(rt);
    EXPECT_EQ(rt.services().printJobs().start("test"), nullptr) << "no display: the job is refused";
    EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), "C");
    EXPECT_EQ(std::string(std::localeconv()->decimal_point), ".");
    unsetenv("LC_ALL");
}
