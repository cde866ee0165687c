#pragma once
// What the fuzz targets share: the input as text and a movie built the way
// the loader builds one (their scratch folders: support/ScratchDir.h).
#include "platform/core/display/DisplayObject.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "platform/movie/MovieDocument.h"
#include "platform/movie/MovieParser.h"
#include "support/ScratchDir.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Parses a movie and builds its root, as MovieLoader does; null when the
// movie is refused (the refusal must be a clear error, nothing else).
inline platform::DisplayObjectPtr buildMovie(platform::Runtime& rt, std::string_view xml) {
    try {
        platform::MovieDocumentPtr doc = platform::parseMovie(xml, "fuzz.movie", rt.files(), rt.classes());
        // Every library symbol is instantiable on its own too (a class made
        // from a linkage name does just that).
        for (const auto& [id, symbol] : doc->library) symbol->instantiate();
        return doc->root->instantiate();
    } catch (const platform::MovieFormatError&) {
    } catch (const platform::ContentFileError&) {
    }
    return nullptr;
}

} // namespace fuzz

// The trace stays quiet (FUZZ_TRACE=1 shows it): millions of inputs would
// bury what the fuzzer says.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!std::getenv("FUZZ_TRACE")) platform::Trace::getInstance().setSink([](const std::string&) {});
    return 0;
}
