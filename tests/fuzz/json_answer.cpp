// A JSON answer from outside (the newsletter service's): it reads within its
// limits, or is refused with one line naming its source that never quotes it.
#include "FuzzSupport.h"

#include "platform/appdata/JsonReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::JsonLimits limits;
    limits.maxBytes = 64 * 1024;
    const platform::JsonRead read = platform::readJson(fuzz::text(data, size), "answer", limits);
    if (read) {
        if (!read.error.empty()) std::abort();
        platform::jsonBool(*read.value, "success");
    } else if (read.error.rfind("answer: ", 0) != 0 || read.error.find('\n') != std::string::npos) {
        std::abort();
    }
    return 0;
}
