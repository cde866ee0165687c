#pragma once
#include "platform/core/display/DisplayObjectContainer.h"
#include "platform/movie/MovieLoader.h"
#include "platform/render/ImageLoader.h"

#include <string>

namespace supportlib {

// Loads one of the app's movie files (".movie") or images (".png", ".jpg",
// ".jpeg") from the installation folder, always through the content file
// layer: a movie's classes and fonts join the runtime's class registry, as
// every movie's do. The inner loader is this object's only child; its
// notices ("init", "progress", "complete", "ioError") are sent again from
// this object. Addresses with a scheme ("http://...", "file:/...") are
// refused with an "ioError", as is any other kind of file; nothing is ever
// read from a cache, so no query is appended to defeat one.
class ApplicationDomainLoader : public platform::DisplayObjectContainer {
public:
    // A loader reading through `runtime`'s content files.
    explicit ApplicationDomainLoader(platform::Runtime& runtime) : _runtime(runtime) {}

    void load(const std::string& path);
    void unload();

    // The loaded movie's root or image, or null.
    platform::DisplayObjectPtr content() const;
    const std::string& path() const { return _path; }

    const char* className() const override { return "ApplicationDomainLoader"; }

private:
    void forward(platform::EventDispatcher& inner);
    void refuse(const std::string& why);

    // Not owned: the runtime outlives every display object in it.
    platform::Runtime& _runtime;
    std::string _path;
    platform::MovieLoaderPtr _movie;
    platform::ImageLoaderPtr _image;
    unsigned _sequence = 0;
};

using ApplicationDomainLoaderPtr = std::shared_ptr<ApplicationDomainLoader>;

// Whether `address` names something outside the content (it has a scheme).
bool hasScheme(const std::string& address);

} // namespace supportlib
