#pragma once
#include "platform/audio/Sound.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// The sound files of one media store (one module), each read and decoded
// once: the sound media naming the same file share its platform Sound while
// one of them holds it, whether it is still loading, loaded or failed. A
// data file naming one sound thousands of times decodes it once.
class SoundFiles : public std::enable_shared_from_this<SoundFiles> {
public:
    explicit SoundFiles(platform::Runtime& runtime) : _runtime(runtime) {}

    // The sound of `path`: the one a medium holds already, else a new one,
    // which starts loading now.
    platform::SoundPtr sound(const std::string& path);
    // The text of the failed load of the sound `sound(path)` gives, if it failed.
    std::optional<std::string> failure(const std::string& path) const;

private:
    struct Entry {
        std::weak_ptr<platform::Sound> sound;
        std::optional<std::string> failure;
    };
    platform::Runtime& _runtime;
    std::map<std::string, Entry> _files;
};

using SoundFilesPtr = std::shared_ptr<SoundFiles>;

} // namespace engine
