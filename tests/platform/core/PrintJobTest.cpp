/*
 * Runs a print job on a runtime with no print service: start is refused with a trace, page sizes
 * stay zero, adding a page throws and send does nothing.
 */
#include "platform/core/services/PrintJob.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/display/Sprite.h"
#include "platform/core/runtime/Trace.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(PrintJob, WithoutAPrintServiceTheJobIsRefusedAndTakesNoPage) {
    platform::Runtime rt;
    platform::TraceCapture traces;
    platform::PrintJob job(rt.services().printJobs());
    EXPECT_FALSE(job.start());
    EXPECT_TRUE(traces.contains("PrintJob: no print service, the job is refused"));
    EXPECT_EQ(job.pageWidth(), 0);
    EXPECT_EQ(job.paperHeight(), 0);
    platform::Sprite page;
    // Adding a page needs a started job, so it throws.
    EXPECT_THROW(job.addPage(page), std::logic_error);
    job.send(); // nothing to send
    EXPECT_FALSE(job.started());
}

} // namespace
