/*
 * Holds a storage area whole in memory and writes its XML file anew on each change. The
 * constructor fills `_values` through read(), and get() then answers from memory alone. set() and
 * remove() edit a copy of the map, turn it into text with fileText(), pass that to writeFile() and
 * take the copy over only once the write has succeeded. read() and set() apply the same two
 * bounds, so they never make read() refuse what set() wrote.
 */
#include "platform/appdata/KeyValueStore.h"

#include "platform/appdata/PlainName.h"
#include "platform/core/runtime/CappedFile.h"
#include "platform/core/runtime/Trace.h"
#include "platform/core/runtime/XmlReading.h"

#include <pugixml.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;
constexpr std::size_t kMaxEntries = 4096;
// Values come back exactly as written: white space kept (a value of blanks
// alone too), no line ends or attribute blanks normalised.
constexpr unsigned kReadOptions =
    (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol & ~pugi::parse_wconv_attribute;

bool blank(const char* s) { return std::string_view(s).find_first_not_of(" \t\r\n") == std::string_view::npos; }

bool validArea(const std::string& area) { return plainName(area, true, ".-_") && area != "." && area != ".."; }

std::string errnoText() { return std::strerror(errno); }

// Writes all of `data` to a new file at `path` and flushes it to the disk.
void writeDurably(const fs::path& path, const std::string& data) {
    // O_TRUNC empties a temporary file left by an interrupted write. Mode 0600 gives a new file to
    // its owner alone, and the rename carries that mode to the final name.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw KeyValueStoreError("cannot write \"" + path.string() + "\": " + errnoText());
    std::size_t done = 0;
    while (done < data.size()) {
        // write() may take less than it is given, so the next call goes on from `done`: of 5000
        // bytes with 4096 taken, it offers the last 904.
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Copied before close(), which may overwrite errno.
            std::string why = errnoText();
            ::close(fd);
            throw KeyValueStoreError("cannot write \"" + path.string() + "\": " + why);
        }
        done += static_cast<std::size_t>(n);
    }
    // Must come before the caller's rename: otherwise the new name could reach the disk ahead of
    // the data, and a crash would leave a short file in place of the old values.
    if (::fsync(fd) != 0) {
        std::string why = errnoText();
        ::close(fd);
        throw KeyValueStoreError("cannot flush \"" + path.string() + "\": " + why);
    }
    if (::close(fd) != 0) throw KeyValueStoreError("cannot close \"" + path.string() + "\": " + errnoText());
}

} // namespace

KeyValueStore::KeyValueStore(const std::string& area, const fs::path& folder) {
    if (!validArea(area)) throw std::invalid_argument("\"" + area + "\" is not a storage area name");
    _file = folder / (area + ".xml");
    read();
}

fs::path KeyValueStore::userDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty or relative XDG_DATA_HOME counts as unset. Without HOME either, the path starts at
    // the current folder. Nothing is created here; writeFile() makes the folders.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "verbel-recit";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "verbel-recit";
}

std::optional<std::string> KeyValueStore::get(const std::string& key) const {
    auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    return it->second;
}

void KeyValueStore::set(const std::string& key, const std::string& value) {
    auto refuse = [&](const std::string& why) { return KeyValueStoreError("\"" + _file.string() + "\": " + why); };
    // The file could not hold it (a C string ends there).
    if (key.find('\0') != std::string::npos || value.find('\0') != std::string::npos)
        throw refuse("a key or a value holding a NUL byte is not stored");
    auto it = _values.find(key);
    // Only a new key counts against the bound: with 4096 values stored, replacing one of them
    // still works.
    if (it == _values.end() && _values.size() >= kMaxEntries)
        throw refuse("more than " + std::to_string(kMaxEntries) + " values");
    // Checked before anything changes: a file over the bound would be
    // refused when it is next read, and every value of the area lost.
    std::map<std::string, std::string> changed = _values;
    changed[key] = value;
    std::string text = fileText(changed);
    // Measured on the finished text, since escaping makes it grow: 300,000 ampersands become
    // "&amp;amp;" each, 1,500,000 bytes, over the 1,048,576 allowed.
    if (text.size() > kMaxFileBytes)
        throw refuse("the values would take " + std::to_string(text.size()) + " bytes, more than the " +
                     std::to_string(kMaxFileBytes) + " of the file; not stored");
    writeFile(text);
    _values = std::move(changed);
}

void KeyValueStore::remove(const std::string& key) {
    auto it = _values.find(key);
    // An absent key leaves the file untouched, so this case cannot fail.
    if (it == _values.end()) return;
    std::map<std::string, std::string> changed = _values;
    changed.erase(key);
    writeFile(fileText(changed));
    _values = std::move(changed);
}

void KeyValueStore::read() {
    std::error_code ec;
    if (!fs::exists(_file, ec)) return;
    // A damaged file is kept aside, so the next write cannot erase what it holds.
    auto refuse = [&](const std::string& why) {
        fs::path aside = _file;
        // The rename replaces a ".bad" file kept from an earlier failure.
        aside += ".bad";
        std::error_code moved;
        fs::rename(_file, aside, moved);
        trace("ERROR storage \"" + _file.string() + "\": " + why + "; read as empty" +
              (moved ? std::string() : ", the file kept as \"" + aside.string() + "\""));
        // Drops the entries read before the bad one too: an area loads whole or not at all.
        _values.clear();
    };
    std::vector<std::uint8_t> bytes;
    try {
        bytes = readCappedFile(_file, kMaxFileBytes, _file.string());
    } catch (const FileReadError& e) {
        return refuse(e.what());
    }
    pugi::xml_document doc;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (auto problem = parseWholeXml(doc, text, kReadOptions, pugi::encoding_utf8))
        return refuse("not well-formed XML: " + problem->what);
    pugi::xml_node root = doc.child("store");
    if (!root) return refuse("no <store> element");
    for (pugi::xml_node v : root.children()) {
        // The read options keep white space that is an element's only content, so a <store>
        // holding just a line break has a text child. Unskipped, it would make an empty area look
        // damaged.
        if (v.type() == pugi::node_pcdata && blank(v.value())) continue;
        // Tests that the attribute is there, not that it has text: an empty key is valid, as it is
        // in set().
        if (std::string(v.name()) != "value" || !v.attribute("key")) return refuse("an entry is not <value key=...>");
        for (pugi::xml_node inner : v.children())
            if (inner.type() == pugi::node_element) return refuse("an entry holds an element");
        if (_values.size() >= kMaxEntries) return refuse("more than " + std::to_string(kMaxEntries) + " values");
        // When a key appears twice, the later entry wins.
        _values[v.attribute("key").value()] = elementText(v);
    }
}

// The map's order makes the text the same for the same values. Keys and values pass as C strings,
// which is why set() turns NUL bytes away first.
std::string KeyValueStore::fileText(const std::map<std::string, std::string>& values) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("store");
    for (const auto& [key, value] : values) {
        pugi::xml_node v = root.append_child("value");
        v.append_attribute("key") = key.c_str();
        v.text() = value.c_str();
    }
    // Raw: indentation would be white space inside the values.
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    return out.str();
}

void KeyValueStore::writeFile(const std::string& text) const {
    std::error_code ec;
    fs::create_directories(_file.parent_path(), ec);
    if (ec) throw KeyValueStoreError("cannot make the folder \"" + _file.parent_path().string() + "\": " + ec.message());
    // Beside the target, so both are on one file system, where rename() swaps the file in a single
    // step.
    fs::path temporary = _file;
    temporary += ".tmp";
    try {
        writeDurably(temporary, text);
    } catch (...) {
        // The `ec` form does not throw on a failed removal, so the write's own error is the one
        // that reaches the caller.
        fs::remove(temporary, ec);
        throw;
    }
    if (::rename(temporary.c_str(), _file.c_str()) != 0) {
        std::string why = errnoText();
        fs::remove(temporary, ec);
        throw KeyValueStoreError("cannot replace \"" + _file.string() + "\": " + why);
    }
    // The rename itself reaches the disk with the folder.
    int dir = ::open(_file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure here is not reported: the new file is already in place, and throwing would make
    // set() keep the old values in memory while the disk holds the new ones.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace platform
