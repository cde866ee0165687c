#include "platform/appdata/KeyValueStore.h"

#include "platform/core/runtime/Trace.h"
#include "platform/appdata/PlainName.h"

#include <pugixml.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;
constexpr std::size_t kMaxEntries = 4096;

bool validArea(const std::string& area) { return plainName(area, true, ".-_") && area != "." && area != ".."; }

std::string errnoText() { return std::strerror(errno); }

// Writes all of `data` to a new file at `path` and flushes it to the disk.
void writeDurably(const fs::path& path, const std::string& data) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw KeyValueStoreError("cannot write \"" + path.string() + "\": " + errnoText());
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            std::string why = errnoText();
            ::close(fd);
            throw KeyValueStoreError("cannot write \"" + path.string() + "\": " + why);
        }
        done += static_cast<std::size_t>(n);
    }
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
    auto it = _values.find(key);
    if (it == _values.end() && _values.size() >= kMaxEntries)
        throw KeyValueStoreError("\"" + _file.string() + "\": more than " + std::to_string(kMaxEntries) + " values");
    _values[key] = value;
    write();
}

void KeyValueStore::remove(const std::string& key) {
    if (_values.erase(key)) write();
}

void KeyValueStore::read() {
    std::error_code ec;
    if (!fs::exists(_file, ec)) return;
    auto size = fs::file_size(_file, ec);
    // A damaged file is kept aside, so the next write cannot erase what it holds.
    auto refuse = [&](const std::string& why) {
        fs::path aside = _file;
        aside += ".bad";
        std::error_code moved;
        fs::rename(_file, aside, moved);
        trace("ERROR storage \"" + _file.string() + "\": " + why + "; read as empty" +
              (moved ? std::string() : ", the file kept as \"" + aside.string() + "\""));
        _values.clear();
    };
    if (ec) return refuse(ec.message());
    if (size > kMaxFileBytes) return refuse("larger than " + std::to_string(kMaxFileBytes) + " bytes");
    std::ifstream in(_file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) return refuse("cannot be read");
    pugi::xml_document doc;
    std::string s = text.str();
    if (!doc.load_buffer(s.data(), s.size())) return refuse("not well-formed XML");
    pugi::xml_node root = doc.child("store");
    if (!root) return refuse("no <store> element");
    for (pugi::xml_node v : root.children()) {
        if (std::string(v.name()) != "value" || !v.attribute("key")) return refuse("an entry is not <value key=...>");
        if (_values.size() >= kMaxEntries) return refuse("more than " + std::to_string(kMaxEntries) + " values");
        _values[v.attribute("key").value()] = v.text().get();
    }
}

void KeyValueStore::write() const {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("store");
    for (const auto& [key, value] : _values) {
        pugi::xml_node v = root.append_child("value");
        v.append_attribute("key") = key.c_str();
        v.text() = value.c_str();
    }
    std::ostringstream out;
    doc.save(out, "  ");

    std::error_code ec;
    fs::create_directories(_file.parent_path(), ec);
    if (ec) throw KeyValueStoreError("cannot make the folder \"" + _file.parent_path().string() + "\": " + ec.message());
    fs::path temporary = _file;
    temporary += ".tmp";
    try {
        writeDurably(temporary, out.str());
    } catch (...) {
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
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace platform
