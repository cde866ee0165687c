/*
 * Takes a movie from an address to live content in two posted steps, runLoad and then finishLoad.
 * load itself only splits the address and posts; the first step reads, parses, builds the root,
 * defines the exported classes and sends init, the second sends progress and complete. Both steps
 * hold the loader weakly and carry the generation they were posted with, so a load or unload in
 * between turns them into no-ops.
 */
#include "platform/movie/MovieLoader.h"

#include "platform/core/display/MovieClip.h"
#include "platform/core/display/Sprite.h"
#include "platform/core/runtime/ContentFiles.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/movie/MovieParser.h"

namespace platform {

namespace {
const std::vector<MovieFont> kNoFonts;
}

const std::vector<MovieFont>& MovieLoader::fonts() const { return _document ? _document->fonts : kNoFonts; }

std::optional<std::string> MovieLoader::parameter(std::string_view key) const {
    for (const auto& [k, v] : _parameters)
        if (k == key) return v;
    return std::nullopt;
}

void MovieLoader::load(const std::string& address) {
    unload();
    _addressError.clear();
    _parameters.clear();
    try {
        auto split = splitContentAddress(address);
        _url = std::move(split.path);
        _parameters = std::move(split.query);
    } catch (const std::exception& e) {
        // The fault is kept for runLoad to raise, so the caller hears of a bad address as an
        // ioError event and not as an exception from load.
        _url = address;
        _addressError = e.what();
    }
    const std::uint64_t generation = ++_generation;
    std::weak_ptr<MovieLoader> weak = self<MovieLoader>();
    _runtime.post([weak, generation] {
        if (auto loader = weak.lock()) loader->runLoad(generation);
    });
}

namespace {

// The root as an instance of the class the movie names for it: the drawing
// and the children built for the root move into that instance.
DisplayObjectPtr rootOfClass(Runtime& rt, const MovieDocument& document, const DisplayObjectPtr& built) {
    auto made = std::dynamic_pointer_cast<Sprite>(rt.classes().create(document.rootClass));
    if (!made)
        throw MovieFormatError(document.path + ": the root's class \"" + document.rootClass +
                               "\" does not make a display container");
    auto sprite = std::dynamic_pointer_cast<Sprite>(built);
    if (!sprite) return made;
    // The loop relies on addChild taking the child out of its former parent: child 0 is moved
    // until none is left, which also keeps the order.
    made->graphics() = sprite->graphics();
    while (sprite->numChildren() > 0) made->addChild(sprite->getChildAt(0));
    return made;
}

} // namespace

void MovieLoader::runLoad(std::uint64_t generation) {
    if (generation != _generation) return;
    Runtime& rt = _runtime;
    MovieDocumentPtr document;
    DisplayObjectPtr root;
    try {
        if (!_addressError.empty()) throw ContentFileError(_addressError);
        std::string text = rt.files().readText(_url, kMaxMovieFileBytes);
        _bytesTotal = text.size();
        document = parseMovie(text, _url, rt.files(), rt.classes());
        // The root is built before any class is defined, so a failure here
        // still leaves the registry untouched.
        root = document->root->instantiate();
        if (!document->rootClass.empty()) root = rootOfClass(rt, *document, root);
    } catch (const std::exception& e) {
        fail(e.what());
        return;
    }
    for (const auto& symbol : document->exported) {
        // The lambda holds the symbol, so its class can still make instances after this loader has
        // let go of the document.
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
    // A progress listener may have unloaded or started another load, and complete would then speak
    // for the wrong movie.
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
    // _content is emptied before the event goes out, so a listener that calls unload again finds
    // no content and sends no second event.
    auto content = std::move(_content);
    _content.reset();
    // The content may have been given another parent in the meantime; it then stays there.
    if (content->parent().get() == this) removeChild(content);
    Event e(Event::UNLOAD);
    dispatchEvent(e);
}

void MovieLoader::unloadAndStop() {
    // Has to run before unload, which empties _content and leaves no tree to walk.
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
