#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

// Raised when a storage area cannot be written; the message names the file.
class KeyValueStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One storage area of the app's local key-value storage: texts under keys,
// kept in one file "<area>.xml" of the user's data folder. Every change is
// written at once to a temporary file beside it, flushed to the disk and
// renamed over the old file, so a crash mid-write leaves the old values.
// A missing file reads as empty; so does an unreadable, oversized (over 1 MB)
// or corrupt one (traced with the file's name, and kept aside as
// "<area>.xml.bad"). Values come back exactly as they were written.
class KeyValueStore {
public:
    // `area`: letters, digits, '.', '-' and '_' only (std::invalid_argument otherwise).
    explicit KeyValueStore(const std::string& area, const std::filesystem::path& folder = userDataFolder());

    // $XDG_DATA_HOME/verbel-recit, else ~/.local/share/verbel-recit.
    static std::filesystem::path userDataFolder();

    std::optional<std::string> get(const std::string& key) const;
    // Both write the area at once; KeyValueStoreError naming the file when
    // that fails, or when the key or the value holds a NUL byte, or when the
    // file would grow past its bound or its count of values. Nothing changes
    // then, in memory or on disk.
    void set(const std::string& key, const std::string& value);
    void remove(const std::string& key);

    const std::filesystem::path& file() const { return _file; }

private:
    void read();
    static std::string fileText(const std::map<std::string, std::string>& values);
    void writeFile(const std::string& text) const;

    std::filesystem::path _file;
    std::map<std::string, std::string> _values;
};

} // namespace platform
