#pragma once
// What the fuzz targets share: the input as text, a scratch copy of a
// fixture tree, and a movie built the way the loader builds one.
#include "platform/DisplayObject.h"
#include "platform/Runtime.h"
#include "platform/Trace.h"
#include "platform/movie/MovieDocument.h"
#include "platform/movie/MovieParser.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

namespace fs = std::filesystem;

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of its own under the temporary directory, holding a copy of
// `fixture` (when given), removed when the program ends.
class ScratchTree {
public:
    explicit ScratchTree(const fs::path& fixture = {}) {
        std::string pattern = (fs::temp_directory_path() / "fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        _root = pattern;
        if (!fixture.empty()) fs::copy(fixture, _root, fs::copy_options::recursive);
    }
    ~ScratchTree() {
        std::error_code ec;
        fs::remove_all(_root, ec);
    }
    ScratchTree(const ScratchTree&) = delete;
    ScratchTree& operator=(const ScratchTree&) = delete;
    const fs::path& root() const { return _root; }

private:
    fs::path _root;
};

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
