/*
 * Holds what the kinds of media share: access to the runtime, the attached XML element and two
 * ways of sending a failed load. One sends it at once, the other through the runtime's queue.
 */
#include "engine/medias/Media.h"

#include "engine/errors/GameEngineError.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

namespace engine {

// Does nothing and drops the callback, so a medium that loads something must override it.
void Media::init(MediaCallback) {}

platform::Runtime& Media::runtime() const {
    if (!_runtime) throw GameEngineError("the medium \"" + id + "\" was made without a runtime");
    return *_runtime;
}

void Media::sizeEstimate(std::function<void(double)> callback) {
    if (callback) callback(0);
}

pugi::xml_node Media::nodexml() const {
    if (!data.isRecord()) return {};
    // The node points into the copy's document, so it is valid only as long as `data` keeps that
    // copy.
    auto copy = data.asRecord().get("nodexml").objectAs<XmlElementCopy>();
    return copy ? copy->element() : pugi::xml_node{};
}

void Media::reportLoadError(const std::string& text) {
    platform::trace("ioErrorHandler", id, text);
    // The text names the file; the trace above is the medium's own line.
    runtime().diagnostics().show({"medium " + id, text, {}, {}});
    platform::ErrorEvent e(platform::ErrorEvent::IO_ERROR, text);
    dispatchEvent(e);
}

void Media::postLoadError(std::string text) {
    // A weak pointer, so the queued task does not prolong the medium's life.
    std::weak_ptr<Media> weak = self<Media>();
    runtime().post([weak, text = std::move(text)] {
        if (auto media = weak.lock()) {
            platform::ErrorEvent e(platform::ErrorEvent::IO_ERROR, text);
            media->dispatchEvent(e);
        }
    });
}

} // namespace engine
