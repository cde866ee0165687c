#include "platform/core/runtime/CappedFile.h"

#include <fstream>

namespace platform {

namespace fs = std::filesystem;

std::vector<std::uint8_t> readCappedFile(const fs::path& file, std::uintmax_t maxBytes, const std::string& shownName) {
    auto fail = [&](const std::string& why) { return FileReadError("cannot read \"" + shownName + "\": " + why); };
    std::error_code ec;
    auto status = fs::status(file, ec);
    if (!fs::exists(status)) throw fail("no such file");
    // A folder opens like a file on Linux and then fails on the first read.
    if (!fs::is_regular_file(status)) throw fail("not a file");
    auto size = fs::file_size(file, ec);
    if (ec) throw fail(ec.message());
    auto tooLarge = [&](std::uintmax_t n) {
        return fail("the file is " + std::to_string(n) + " bytes, more than " + std::to_string(maxBytes));
    };
    if (size > maxBytes) throw tooLarge(size);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw fail("it cannot be opened");
    try {
        std::vector<std::uint8_t> bytes;
        bytes.reserve(size);
        // Read to the end rather than `size` bytes: the file may have changed.
        char chunk[1 << 16];
        while (in) {
            in.read(chunk, sizeof chunk);
            auto got = static_cast<std::size_t>(in.gcount());
            if (got > maxBytes - bytes.size()) throw tooLarge(bytes.size() + got);
            bytes.insert(bytes.end(), chunk, chunk + got);
        }
        if (in.bad()) throw fail("read error");
        return bytes;
    } catch (const std::ios_base::failure&) {
        throw fail("read error");
    }
}

} // namespace platform
