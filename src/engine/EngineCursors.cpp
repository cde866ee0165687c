// The engine's cursor operations: the native cursor set and the drawn cursor.
#include "engine/Engine.h"

#include "engine/cursor/Cursor.h"
#include "engine/cursor/NativeCursor.h"
#include "engine/medias/MediaSwf.h"
#include "platform/core/runtime/Trace.h"

namespace engine {

using platform::Record;
using platform::Value;

void Engine::nativeCursorInit() { nativeCursor = std::make_shared<NativeCursor>(); }

// The native cursor set is made on the first change, so a caller need not run nativeCursorInit()
// first; stopCursor() makes none.
void Engine::changeCursor(const std::string& name) {
    if (!nativeCursor) nativeCursorInit();
    nativeCursor->changeCursor(name);
}

void Engine::stopCursor() {
    if (nativeCursor) nativeCursor->stopCursor();
}

namespace {
// Prefers swfContent and falls back on swf seen as a MovieClip.
platform::MovieClipPtr contentClip(const std::shared_ptr<MediaSwf>& media) {
    if (!media) return nullptr;
    return media->swfContent ? media->swfContent : platform::as<platform::MovieClip>(media->swf);
}
} // namespace

// The clip comes from "mc", else "id", else "code"; an id that yields no clip does not fall
// through to the code. The parent and the offsets are written back into the options even when no
// clip is found, and in that case the cursor already showing stays.
void Engine::cursorInit(Record& options) {
    platform::MovieClipPtr clip = options.get("mc").objectAs<platform::MovieClip>();
    if (!clip && !options.get("id").isNothing()) clip = contentClip(std::dynamic_pointer_cast<MediaSwf>(getMedia(options)));
    else if (!clip && !options.get("code").isNothing()) clip = contentClip(getMediaSwf(options.get("code").toText(), options));

    platform::ContainerPtr parent = options.get("parent").objectAs<platform::DisplayObjectContainer>();
    if (!parent) parent = stage.lock();
    options.set("parent", parent ? Value(parent) : Value::null());
    if (options.get("diffX").isNothing()) options.set("diffX", 0);
    if (options.get("diffY").isNothing()) options.set("diffY", 0);
    if (!clip) {
        platform::trace("cursorInit: no cursor clip (mc, or a loaded movie by id or code)");
        return;
    }
    // A drawn cursor showing would stay in its parent, frozen, the pointer hidden.
    cursorDestroy();
    cursor = std::make_shared<Cursor>(clip, parent, int(options.get("diffX").toNumber(0)),
                                      int(options.get("diffY").toNumber(0)));
}

// The cursor changes to "fleche" while it still exists, then is destroyed and dropped, so a second
// call does nothing.
void Engine::cursorDestroy() {
    if (!cursor) return;
    cursor->change("fleche");
    cursor->destroy();
    cursor.reset();
}

} // namespace engine
