#pragma once
// A scratch folder and whole-file reads and writes, for the tests, the
// benchmarks and the fuzz targets alike: no gtest here.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace testsupport {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary directory, holding a copy of
// `fixture` when one is given, removed with the object.
class ScratchDir {
public:
    explicit ScratchDir(const fs::path& fixture = {}) {
        std::string pattern = (fs::temp_directory_path() / "verbel-scratch-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
        _path = pattern;
        if (!fixture.empty()) fs::copy(fixture, _path, fs::copy_options::recursive);
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(_path, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const fs::path& path() const { return _path; }

private:
    fs::path _path;
};

inline void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// A file that starts with `prefix` and is padded with NULs up to `size`
// bytes; sparse, so that a gigabyte costs no disk.
inline void writeNulPadded(const fs::path& file, const std::string& prefix, std::uintmax_t size) {
    writeBytes(file, prefix);
    fs::resize_file(file, size);
}

// The whole file ("" when it cannot be read).
inline std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace testsupport
