#include "supportlib/utils/ApplicationDomainLoader.h"

#include "platform/core/runtime/Runtime.h"

#include <algorithm>
#include <cctype>

namespace supportlib {

using namespace platform;

namespace {
std::string lowerExtension(const std::string& path) {
    auto slash = path.find_last_of('/');
    auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string ext = path.substr(dot);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}
} // namespace

bool hasScheme(const std::string& address) {
    if (address.find(":/") != std::string::npos) return true;
    auto colon = address.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    return std::isalpha(static_cast<unsigned char>(address[0])) &&
           std::all_of(address.begin(), address.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
           });
}

void ApplicationDomainLoader::load(const std::string& path) {
    unload();
    _path = path;
    if (hasScheme(path)) return refuse("refused address \"" + path + "\": only the app's own files are loaded");
    std::string ext = lowerExtension(path);
    if (ext == ".movie") {
        _movie = std::make_shared<MovieLoader>(_runtime);
        forward(*_movie);
        addChild(_movie);
        _movie->load(path);
    } else if (ext == ".png" || ext == ".jpg" || ext == ".jpeg") {
        _image = std::make_shared<ImageLoader>(_runtime);
        forward(*_image);
        addChild(_image);
        _image->load(path);
    } else {
        refuse("\"" + path + "\" is neither a movie file nor an image");
    }
}

void ApplicationDomainLoader::unload() {
    ++_sequence;
    if (_movie) {
        _movie->removeAllEventListeners();
        _movie->unload();
        removeChild(_movie);
        _movie.reset();
    }
    if (_image) {
        _image->removeAllEventListeners();
        _image->unload();
        removeChild(_image);
        _image.reset();
    }
}

DisplayObjectPtr ApplicationDomainLoader::content() const {
    if (_movie) return _movie->content();
    if (_image) return _image->content();
    return nullptr;
}

void ApplicationDomainLoader::forward(EventDispatcher& inner) {
    std::weak_ptr<ApplicationDomainLoader> weak = std::static_pointer_cast<ApplicationDomainLoader>(shared_from_this());
    for (const char* type : {Event::INIT, ProgressEvent::PROGRESS, Event::COMPLETE, ErrorEvent::IO_ERROR}) {
        inner.on(type, [weak](Event& e) {
            if (auto self = weak.lock()) self->dispatchEvent(e.clone());
        });
    }
}

void ApplicationDomainLoader::refuse(const std::string& why) {
    std::weak_ptr<ApplicationDomainLoader> weak = std::static_pointer_cast<ApplicationDomainLoader>(shared_from_this());
    unsigned sequence = _sequence;
    // Reported on the frame loop, as every load outcome is.
    _runtime.post([weak, sequence, why] {
        auto self = weak.lock();
        if (!self || self->_sequence != sequence) return;
        ErrorEvent e(ErrorEvent::IO_ERROR, why);
        self->dispatchEvent(e);
    });
}

} // namespace supportlib
