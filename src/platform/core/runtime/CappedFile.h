#pragma once
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// Raised when a file cannot be read whole; the message names the file.
class FileReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a whole file of the file system, refusing one of more than `maxBytes`
// from its size before anything is read, and one that grows past it while it
// is read. Errors read "cannot read "<shownName>": <why>". Content paths go
// through ContentFiles, which resolves them and then reads with this.
std::vector<std::uint8_t> readCappedFile(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                         const std::string& shownName);

} // namespace platform
