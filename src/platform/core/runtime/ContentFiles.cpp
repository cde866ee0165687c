/*
 * Maps content paths, which may be percent-encoded, to files below one root folder, and splits
 * addresses into path and query. Reading, sizing and existence tests go through tryResolve(),
 * which decodes the path, checks it as text and checks it again with links resolved. resolve()
 * turns a refusal into a ContentFileError, while exists() answers false. splitContentAddress()
 * leaves the path encoded, since tryResolve() does the decoding.
 */
#include "platform/core/runtime/ContentFiles.h"

#include "platform/core/runtime/CappedFile.h"

namespace platform {

namespace fs = std::filesystem;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int percentEscapeAt(std::string_view s, size_t i) {
    // Both digits must lie inside the text: in "a%4" the '%' at index 1 would need index 3, so the
    // result is -1.
    if (i + 2 >= s.size() || s[i] != '%') return -1;
    int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
    // "%2F" gives 2 * 16 + 15 = 47. "%00" gives 0, so callers must test for >= 0 rather than
    // non-zero.
    return hi >= 0 && lo >= 0 ? hi * 16 + lo : -1;
}

namespace {
// The path as written, with control characters (a NUL above all, which
// would cut the message short) shown as percent escapes.
std::string shownPath(std::string_view path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (char c : path) {
        // Where char is signed, bytes above 0x7f would be negative, count as control characters
        // and index `hex` out of range.
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    return out;
}
} // namespace

std::string percentDecode(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // Decodes in a single pass, so "%252F" becomes "%2F" and not "/". An incomplete or invalid
        // escape stays as written.
        if (int byte = percentEscapeAt(s, i); byte >= 0) {
            out += static_cast<char>(byte);
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

ContentFiles::ContentFiles(fs::path root) {
    std::error_code ec;
    fs::path abs = fs::absolute(root, ec);
    _root = (ec ? root : abs).lexically_normal();
    // Keep the root without a trailing separator so prefix tests are exact.
    if (!_root.has_filename() && _root.has_parent_path() && _root != _root.root_path())
        _root = _root.parent_path();
    // Resolved once: every path is checked against the root as it stood
    // when the files were opened (resolving it again took a system call per
    // segment for every file read).
    _canonRoot = fs::weakly_canonical(_root, ec);
    // The error is kept instead of thrown: construction succeeds, and tryResolve() refuses paths
    // with this reason.
    if (ec) _canonRootError = ec.message();
}

std::optional<fs::path> ContentFiles::tryResolve(std::string_view contentPath, std::string* error) const {
    auto refuse = [&](const std::string& why) -> std::optional<fs::path> {
        if (error) *error = "refused content path \"" + shownPath(contentPath) + "\": " + why;
        return std::nullopt;
    };
    // Decoding precedes every check, so "%2e%2e/x" is examined as "../x".
    std::string decoded = percentDecode(contentPath);
    if (decoded.find('\0') != std::string::npos) return refuse("it contains a NUL character");
    if (decoded.empty()) return refuse("it is empty");
    // Must come before the split into parts: where a backslash is an ordinary character, "..\x"
    // would otherwise count as one harmless-looking name.
    for (char& c : decoded)
        if (c == '\\') c = '/';

    fs::path p(decoded);
    // Refuses every "..", even in "a/../b", which would stay inside the root.
    for (const auto& part : p)
        if (part == "..") return refuse("it goes up with \"..\"");

    fs::path full;
    if (p.is_absolute()) {
        full = p.lexically_normal();
        // Compares whole parts, not characters: with the root "/data", "/data2/x" becomes
        // "../data2/x" and is refused although the text begins alike.
        auto rel = full.lexically_relative(_root);
        if (rel.empty() || *rel.begin() == "..") return refuse("it lies outside the content root");
    } else {
        full = (_root / p).lexically_normal();
    }
    // A symbolic link inside the root must not lead out of it either. The
    // path handed back is the one checked, with every link resolved, so what
    // is opened is what was checked.
    std::error_code ec;
    if (!_canonRootError.empty()) return refuse("the content root cannot be resolved: " + _canonRootError);
    const fs::path& canonRoot = _canonRoot;
    fs::path canon = fs::weakly_canonical(full, ec);
    if (ec) return refuse("it cannot be resolved: " + ec.message());
    auto rel = canon.lexically_relative(canonRoot);
    if (rel.empty() || *rel.begin() == "..") return refuse("it leads outside the content root");
    // The part that does not exist is normalised as text only: a link there
    // leads nowhere yet, and could later lead anywhere.
    for (fs::path part = canon; part != canonRoot && part != part.parent_path(); part = part.parent_path()) {
        // symlink_status() does not follow the link, so a dangling link shows up as a link and not
        // as missing. The walk goes up from the end, passes over missing parts and stops at the
        // first existing one that is no link, since the parts above it are already resolved.
        auto st = fs::symlink_status(part, ec);
        if (st.type() == fs::file_type::not_found) continue;
        if (fs::is_symlink(st)) return refuse("it goes through a link that leads nowhere");
        break;
    }
    return canon;
}

fs::path ContentFiles::resolve(std::string_view contentPath) const {
    std::string why;
    auto p = tryResolve(contentPath, &why);
    if (!p) throw ContentFileError(why);
    return *p;
}

bool ContentFiles::exists(std::string_view contentPath) const {
    auto p = tryResolve(contentPath);
    std::error_code ec;
    return p && fs::is_regular_file(*p, ec);
}

std::vector<std::uint8_t> ContentFiles::readBytes(std::string_view contentPath, std::uintmax_t maxBytes) const {
    const fs::path p = resolve(contentPath);
    try {
        // Errors name the content path as it was asked for, not the resolved location on disk.
        return readCappedFile(p, maxBytes, shownPath(contentPath));
    } catch (const FileReadError& e) {
        // Rethrown so that callers meet one error type for both refused paths and failed reads.
        throw ContentFileError(e.what());
    }
}

std::string ContentFiles::readText(std::string_view contentPath, std::uintmax_t maxBytes) const {
    auto bytes = readBytes(contentPath, maxBytes);
    return std::string(bytes.begin(), bytes.end());
}

std::uintmax_t ContentFiles::size(std::string_view contentPath) const {
    fs::path p = resolve(contentPath);
    std::error_code ec;
    auto n = fs::file_size(p, ec);
    if (ec) throw ContentFileError("cannot read \"" + shownPath(contentPath) + "\": " + ec.message());
    return n;
}

std::optional<std::string> ContentAddress::parameter(std::string_view key) const {
    for (const auto& [k, v] : query)
        if (k == key) return v;
    return std::nullopt;
}

ContentAddress splitContentAddress(std::string_view address) {
    ContentAddress out;
    const auto mark = address.find('?');
    out.path = std::string(address.substr(0, mark));
    if (mark == std::string_view::npos) return out;
    std::string_view query = address.substr(mark + 1);
    // Measured on the encoded text, before any pair is decoded or stored.
    if (query.size() > ContentAddress::MAX_QUERY_BYTES)
        throw ContentFileError("\"" + out.path + "\": the query of its address is longer than " +
                               std::to_string(ContentAddress::MAX_QUERY_BYTES) + " bytes");
    while (!query.empty()) {
        const auto amp = query.find('&');
        std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        // Empty pairs, as in "a=1&&b=2", are skipped and do not count towards the limit.
        if (pair.empty()) continue;
        if (out.query.size() == ContentAddress::MAX_QUERY_PAIRS)
            throw ContentFileError("\"" + out.path + "\": the query of its address has more than " +
                                   std::to_string(ContentAddress::MAX_QUERY_PAIRS) + " pairs");
        const auto eq = pair.find('=');
        // Split first and decoded afterwards, so "%26" and "%3D" can stand for '&' and '=' inside
        // a key or value.
        std::string key = percentDecode(pair.substr(0, eq));
        std::string value = eq == std::string_view::npos ? std::string() : percentDecode(pair.substr(eq + 1));
        // The first value of a key wins: "a=1&a=2" keeps "1". A key without '=' is stored with an
        // empty value, and that also counts as present.
        if (!out.parameter(key)) out.query.emplace_back(std::move(key), std::move(value));
    }
    return out;
}

} // namespace platform
