// An input script (docs/input-scripts.md): it reads, or is refused with one
// error naming the file and the line; what reads is handed to a stage.
#include "FuzzSupport.h"

#include "platform/core/display/Stage.h"
#include "platform/driver/InputScript.h"

#include <cmath>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static platform::Runtime rt{{FIXTURES_DIR, 800, 600, 24}};
    try {
        platform::InputScript script = platform::InputScript::parse(fuzz::text(data, size), "fuzz.txt");
        double last = 0;
        for (const auto& in : script.inputs()) {
            if (!(in.timeMs >= last) || !std::isfinite(in.x) || !std::isfinite(in.y)) std::abort();
            last = in.timeMs;
        }
        script.deliverDue(rt, INFINITY);
        if (!script.done()) std::abort();
    } catch (const std::runtime_error& e) {
        if (std::string(e.what()).rfind("fuzz.txt:", 0) != 0) std::abort();
    }
    return 0;
}
