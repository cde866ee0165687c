// The movie parser and builder: a movie file of the project's format, its
// bitmaps read from the movie fixtures.
#include "FuzzSupport.h"
#include "support/TestRuntime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TestRuntime rt{{FIXTURES_DIR "/movies", 800, 600, 24}};
    fuzz::buildMovie(rt, fuzz::text(data, size));
    return 0;
}
