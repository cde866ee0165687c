#include "platform/movie/MovieLoader.h"

#include "platform/core/display/MovieClip.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/movie/MovieParser.h"

namespace platform {

namespace {
const std::vector<MovieFont> kNoFonts;
}

const std::vector<MovieFont>& MovieLoader::fonts() const { return _document ? _document->fonts : kNoFonts; }

void MovieLoader::load(const std::string& contentPath) {
    unload();
    _url = contentPath;
    const std::uint64_t generation = ++_generation;
    std::weak_ptr<MovieLoader> weak = self<MovieLoader>();
    _runtime.post([weak, generation] {
        if (auto loader = weak.lock()) loader->runLoad(generation);
    });
}

void MovieLoader::runLoad(std::uint64_t generation) {
    if (generation != _generation) return;
    Runtime& rt = _runtime;
    MovieDocumentPtr document;
    DisplayObjectPtr root;
    try {
        std::string text = rt.files().readText(_url, kMaxMovieFileBytes);
        _bytesTotal = text.size();
        document = parseMovie(text, _url, rt.files(), rt.classes());
        // The root is built before any class is defined, so a failure here
        // still leaves the registry untouched.
        root = document->root->instantiate();
    } catch (const std::exception& e) {
        fail(e.what());
        return;
    }
    for (const auto& symbol : document->exported) {
        MovieSymbolPtr s = symbol;
        rt.classes().define(s->className, [s]() -> ObjectPtr { return s->instantiate(); });
    }
    rt.services().movieFonts().add(document->fonts);
    _document = document;
    _content = root;
    _bytesLoaded = _bytesTotal;
    addChild(root);

    Event init(Event::INIT);
    dispatchEvent(init);
    if (generation != _generation) return; // unloaded by an init listener
    std::weak_ptr<MovieLoader> weak = self<MovieLoader>();
    rt.post([weak, generation] {
        if (auto loader = weak.lock()) loader->finishLoad(generation);
    });
}

void MovieLoader::finishLoad(std::uint64_t generation) {
    if (generation != _generation) return;
    ProgressEvent progress(ProgressEvent::PROGRESS, double(_bytesLoaded), double(_bytesTotal));
    dispatchEvent(progress);
    if (generation != _generation) return;
    Event complete(Event::COMPLETE);
    dispatchEvent(complete);
}

void MovieLoader::fail(const std::string& message) {
    ErrorEvent error(ErrorEvent::IO_ERROR, message);
    dispatchEvent(error);
}

void MovieLoader::unload() {
    ++_generation;
    _bytesLoaded = _bytesTotal = 0;
    _document.reset();
    if (!_content) return;
    auto content = std::move(_content);
    _content.reset();
    if (content->parent().get() == this) removeChild(content);
    Event e(Event::UNLOAD);
    dispatchEvent(e);
}

void MovieLoader::unloadAndStop() {
    if (_content) {
        walkTree(_content, [](const DisplayObjectPtr& o) {
            if (auto clip = as<MovieClip>(o)) {
                clip->stop();
                clip->stopSounds();
            }
        });
        auto t = _content->soundTransform();
        t.volume = 0;
        _content->setSoundTransform(t);
    }
    unload();
}

} // namespace platform
