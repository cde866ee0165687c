#pragma once
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/values/Value.h"

#include <pugixml.hpp>

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Runtime;
}

namespace engine {

// Called without arguments once a medium is usable.
using MediaCallback = std::function<void()>;

// A registered resource of an engine, found in the media store by its id.
// An event source: a load that fails sends an ErrorEvent "ioError" whose text
// names the file, and the callback of that load is never called.
class Media : public platform::EventDispatcher {
public:
    // A medium that reads no file (a text); the others are made with the
    // runtime their engine plays in.
    Media() = default;
    explicit Media(platform::Runtime& runtime) : _runtime(&runtime) {}

    std::string id;
    // The resource type as registered: "swf", "mp3", "png", "jpg" or "flv".
    std::string type;
    bool isReady = false;
    double sizeEstimated = 0;
    // Free data attached at registration. A medium of the data file holds
    // `nodexml`, a copy of its resource element; absent when none was given.
    platform::Value data = platform::Record{};

    // Releases what the medium holds.
    virtual void destroy() {}
    // Loads the medium and calls back when it is usable.
    virtual void init(MediaCallback callback = nullptr);
    // Calls back with the size of the medium's file in bytes.
    virtual void sizeEstimate(std::function<void(double)> callback);

    // The resource element the medium was registered from, or a null node.
    pugi::xml_node nodexml() const;

    std::string toString() const override { return "[object Media]"; }

protected:
    // The runtime the medium was made with; a medium made without one that
    // is asked for it raises GameEngineError.
    platform::Runtime& runtime() const;
    // Traces the failure of a load with its text (which names the file) and
    // sends it as an "ioError" now.
    void reportLoadError(const std::string& text);
    // Sends the failure of a load on the next turn of the frame loop (never
    // inside the caller's own start), unless the medium is gone by then.
    void postLoadError(std::string text);

private:
    // Not owned: the runtime outlives every engine and medium in it.
    platform::Runtime* _runtime = nullptr;
};

using MediaPtr = std::shared_ptr<Media>;

// A detached copy of one XML element, kept as `nodexml` in a medium's data:
// later changes to the data file's document do not reach it.
class XmlElementCopy : public platform::Object {
public:
    explicit XmlElementCopy(const pugi::xml_node& element) { _doc.append_copy(element); }
    pugi::xml_node element() const { return _doc.first_child(); }
    std::string toString() const override { return "[object XML]"; }

private:
    pugi::xml_document _doc;
};

} // namespace engine
