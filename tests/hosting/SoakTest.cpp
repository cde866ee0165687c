// 200 module changes back and forth: whatever a change leaves behind (media,
// clips, listeners) grows the display tree, the host's store or the memory.
#include "hosting/HostingTestSupport.h"

#include "engine/managers/MediasManager.h"

#include <unistd.h>

#include <fstream>

using namespace hostingtest;

namespace {

// Resident memory of this process, in bytes.
double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

int objectsUnder(const platform::DisplayObjectPtr& object) {
    int n = 1;
    if (auto container = platform::as<platform::DisplayObjectContainer>(object))
        for (int i = 0; i < container->numChildren(); ++i) n += objectsUnder(container->getChildAt(i));
    return n;
}

bool sanitized() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

TEST_F(HostTest, TwoHundredChangesLeaveNothingBehind) {
    startHost();
    double memoryAtTen = 0;
    int objectsAtTen = 0;
    size_t mediaAtTen = 0;
    std::weak_ptr<capsule::GameEngineCapsule> capsuleAtTen;
    for (int change = 1; change <= 200; ++change) {
        open(change % 2 ? "FIX001_00" : "FIX001_01");
        ASSERT_FALSE(HasFailure()) << "change " << change;
        traces.clear(); // the test's own record of the trace
        if (change == 10) {
            memoryAtTen = residentBytes();
            objectsAtTen = objectsUnder(rt.stage());
            mediaAtTen = host->config()->mediasManager->medias().size();
            capsuleAtTen = host->activeModule->swf();
        }
    }
    EXPECT_EQ(journal->made, 200);
    EXPECT_EQ(journal->count("destroy FIX001_00") + journal->count("destroy FIX001_01"), 199);
    EXPECT_TRUE(capsuleAtTen.expired()); // nothing holds a replaced module
    EXPECT_EQ(objectsUnder(rt.stage()), objectsAtTen);
    EXPECT_EQ(host->config()->mediasManager->medias().size(), mediaAtTen);
    // The address sanitizer keeps freed memory aside, so memory is compared
    // in the plain build only; the sanitizer reports leaks itself.
    if (!sanitized()) {
        EXPECT_LT(residentBytes(), memoryAtTen * 1.10) << memoryAtTen;
    }
}

} // namespace
