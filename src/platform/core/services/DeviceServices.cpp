/*
 * Reads the process's memory use and keeps the headless device's cursors by name.
 */
#include "platform/core/services/DeviceServices.h"

#include <fstream>
#include <string>
#include <unistd.h>

namespace platform {

double DeviceServices::memoryUsed() const {
    // Resident set size from /proc; 0 where that is not available.
    std::ifstream statm("/proc/self/statm");
    // The total size is read only to reach the resident count: 2500 resident pages of 4096 bytes
    // give 10240000.
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

void HeadlessDevice::registerCursor(const std::string& name, const std::vector<BitmapDataPtr>& frames,
                                    Point hotSpot) {
    cursors[name] = {frames, hotSpot};
}

bool HeadlessDevice::setNamedCursor(const std::string& name) {
    // An unknown name leaves the current cursor unchanged.
    if (!cursors.count(name)) return false;
    namedCursor = name;
    return true;
}

} // namespace platform
