#include "engine/medias/SoundFiles.h"


namespace engine {

platform::SoundPtr SoundFiles::sound(const std::string& path) {
    Entry& entry = _files[path];
    if (auto shared = entry.sound.lock()) return shared;
    auto fresh = std::make_shared<platform::Sound>(_runtime);
    entry = Entry{fresh, std::nullopt};
    // Heard before the media's own listeners, so a medium told of the
    // failure finds it here too.
    std::weak_ptr<SoundFiles> weak = weak_from_this();
    fresh->on(platform::ErrorEvent::IO_ERROR, [weak, path](platform::Event& e) {
        auto files = weak.lock();
        if (!files) return;
        auto* error = dynamic_cast<platform::ErrorEvent*>(&e);
        files->_files[path].failure = error ? error->text() : path;
    });
    fresh->load(path);
    return fresh;
}

std::optional<std::string> SoundFiles::failure(const std::string& path) const {
    auto it = _files.find(path);
    return it == _files.end() ? std::nullopt : it->second.failure;
}

} // namespace engine
