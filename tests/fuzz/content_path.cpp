// Percent-decoding with the file layer: a content path, resolved and read in
// a root that holds a file, a folder and a link inside it, next to a folder
// outside it. Whatever the path, nothing outside the root is read; split as
// a movie's address, its path keeps no query and its query stays bounded.
#include "FuzzSupport.h"

#include "platform/core/runtime/ContentFiles.h"

namespace {

namespace fs = std::filesystem;

struct Layout {
    testsupport::ScratchDir tree;
    fs::path root = tree.path() / "root";
    Layout() {
        fs::create_directories(root / "sub");
        fs::create_directories(tree.path() / "outside");
        testsupport::writeBytes(root / "inside.txt", "inside");
        testsupport::writeBytes(root / "sub" / "deep.txt", "deep");
        testsupport::writeBytes(tree.path() / "outside" / "secret.txt", "SECRET");
        fs::create_directory_symlink("sub", root / "link");
        fs::create_directory_symlink("../outside", root / "escape");
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Layout layout;
    const std::string_view path = fuzz::text(data, size);
    platform::percentDecode(path);
    const platform::ContentFiles files(layout.root);
    std::string why;
    const auto resolved = files.tryResolve(path, &why);
    if (!resolved && why.empty()) std::abort(); // a refusal says why
    try {
        const std::string bytes = files.readText(path, 1 << 20);
        if (bytes.find("SECRET") != std::string::npos) std::abort();
    } catch (const platform::ContentFileError&) {
    }
    // A movie's address: its path without the query, the query bounded.
    try {
        const auto address = platform::splitContentAddress(path);
        if (address.path.size() > path.size() || address.query.size() > platform::ContentAddress::MAX_QUERY_PAIRS)
            std::abort();
        if (address.path.find('?') != std::string::npos) std::abort();
    } catch (const platform::ContentFileError&) {
    }
    return 0;
}
