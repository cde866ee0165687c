#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Raised when a content path is refused or a content file cannot be read.
// The message always names the path.
class ContentFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one file layer through which every content path goes. Paths are
// relative to the content root (absolute paths are accepted only when they lie
// inside it); percent escapes are decoded first, then the path is normalised,
// and "..", NUL and anything that would leave the root are refused.
class ContentFiles {
public:
    explicit ContentFiles(std::filesystem::path root);

    const std::filesystem::path& root() const { return _root; }

    // The file system path for a content path, with its links resolved (the
    // path that was checked, and so the one to open); throws
    // ContentFileError naming the path when it is refused.
    std::filesystem::path resolve(std::string_view contentPath) const;
    // Same, without throwing: the reason goes into `error`.
    std::optional<std::filesystem::path> tryResolve(std::string_view contentPath, std::string* error = nullptr) const;

    bool exists(std::string_view contentPath) const;
    // A whole file, refusing one of more than `maxBytes` before it is read
    // (and one that grows past it while it is read): every reader gives the
    // bound of what it reads.
    std::vector<std::uint8_t> readBytes(std::string_view contentPath, std::uintmax_t maxBytes) const;
    std::string readText(std::string_view contentPath, std::uintmax_t maxBytes) const;
    std::uintmax_t size(std::string_view contentPath) const;

private:
    std::filesystem::path _root;
    // The root with its links resolved, or why it could not be.
    std::filesystem::path _canonRoot;
    std::string _canonRootError;
};

// A movie's address split at its first "?": the content path, and the query
// as named texts ("a.movie?lc=AB&x=1" gives "a.movie" and lc "AB", x "1"),
// percent-decoded. A key given twice keeps its first value; a pair without
// "=" has the empty text. Queries longer than MAX_QUERY_BYTES, or of more
// than MAX_QUERY_PAIRS pairs, are refused (ContentFileError naming the path).
struct ContentAddress {
    static constexpr std::size_t MAX_QUERY_BYTES = 2048;
    static constexpr std::size_t MAX_QUERY_PAIRS = 64;
    std::string path;
    std::vector<std::pair<std::string, std::string>> query;
    // The value of `key`, or none.
    std::optional<std::string> parameter(std::string_view key) const;
};
ContentAddress splitContentAddress(std::string_view address);

// Percent-decoding of "%XX" escapes; malformed escapes are kept as written.
std::string percentDecode(std::string_view s);
// The value of a hexadecimal digit, or -1.
int hexDigit(char c);
// The byte of a "%XX" escape that starts at s[i], or -1 when there is none.
int percentEscapeAt(std::string_view s, size_t i);

} // namespace platform
