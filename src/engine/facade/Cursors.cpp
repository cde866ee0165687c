/*
 * Switches between named native cursors and sets up a cursor drawn from a movie clip. The native
 * set is created at the first change, and stopping it beforehand does nothing. The drawn cursor
 * sits in a pointer owned by the engine and held here by reference, so creating or destroying it
 * here changes the engine's own `cursor`.
 */
#include "engine/Context.h"
#include "engine/facade/Cursors.h"

#include "engine/cursor/Cursor.h"
#include "engine/cursor/NativeCursor.h"
#include "engine/medias/MediaSwf.h"
#include "platform/core/runtime/Trace.h"

namespace engine {

using platform::Record;
using platform::Value;

namespace {

// The content clip wins; otherwise the loaded movie itself serves if it is a MovieClip, and the
// result is null if it is not.
platform::MovieClipPtr contentClip(const std::shared_ptr<MediaSwf>& media) {
    if (!media) return nullptr;
    return media->swfContent ? media->swfContent : platform::as<platform::MovieClip>(media->swf);
}

} // namespace

void Cursors::nativeCursorInit() { nativeCursor = std::make_shared<NativeCursor>(_config.context->runtime()); }

void Cursors::changeCursor(const std::string& name) {
    if (!nativeCursor) nativeCursorInit();
    nativeCursor->changeCursor(name);
}

void Cursors::stopCursor() const {
    if (nativeCursor) nativeCursor->stopCursor();
}

// The clip comes from `mc`, else from `id`, else from `code`; an id that yields no clip does not
// fall back to the code. The defaults for parent and offsets are written into the caller's record,
// even when no clip is found.
void Cursors::cursorInit(Record& options) {
    platform::MovieClipPtr clip = options.get("mc").objectAs<platform::MovieClip>();
    if (!clip && !options.get("id").isNothing())
        clip = contentClip(std::dynamic_pointer_cast<MediaSwf>(_media.getMedia(options)));
    else if (!clip && !options.get("code").isNothing())
        clip = contentClip(_media.byCode<MediaSwf>("A_", options.get("code").toText(), options));

    platform::ContainerPtr parent = options.get("parent").objectAs<platform::DisplayObjectContainer>();
    if (!parent) parent = _stage.lock();
    options.set("parent", parent ? Value(parent) : Value::null());
    if (options.get("diffX").isNothing()) options.set("diffX", 0);
    if (options.get("diffY").isNothing()) options.set("diffY", 0);
    if (!clip) {
        platform::trace("cursorInit: no cursor clip (mc, or a loaded movie by id or code)");
        // Leaves before cursorDestroy, so a failed call keeps the drawn cursor there was.
        return;
    }
    // A drawn cursor showing would stay in its parent, frozen, the pointer hidden.
    cursorDestroy();
    // The offsets lose their fraction: 2.7 becomes 2.
    _drawn = std::make_shared<Cursor>(_config.context->runtime(), clip, parent, int(options.get("diffX").toNumber(0)),
                                      int(options.get("diffY").toNumber(0)));
}

void Cursors::cursorDestroy() {
    if (!_drawn) return;
    _drawn->change("fleche");
    _drawn->destroy();
    _drawn.reset();
}

} // namespace engine
