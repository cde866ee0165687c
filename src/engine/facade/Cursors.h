#pragma once
#include "engine/facade/MediaLookup.h"
#include "platform/core/display/Stage.h"
#include "platform/core/values/Value.h"

#include <memory>
#include <string>

namespace engine {

class Cursor;
class NativeCursor;

// The engine's cursors: the native cursor set, made on first use, and the
// drawn cursor of a clip, kept in the engine's `cursor`.
class Cursors {
public:
    // `drawn` is the engine's `cursor`; `stage` the engine's stage, the
    // drawn cursor's default parent.
    Cursors(Config& config, const MediaLookup& media, std::shared_ptr<Cursor>& drawn,
            const std::weak_ptr<platform::Stage>& stage)
        : _config(config), _media(media), _drawn(drawn), _stage(stage) {}
    Cursors(const Cursors&) = delete;
    Cursors& operator=(const Cursors&) = delete;

    // The operations of the same names on Engine.
    void nativeCursorInit();
    void changeCursor(const std::string& name);
    void stopCursor() const;
    void cursorInit(platform::Record& options);
    void cursorDestroy();

private:
    Config& _config;
    const MediaLookup& _media;
    std::shared_ptr<Cursor>& _drawn;
    const std::weak_ptr<platform::Stage>& _stage;
    std::shared_ptr<NativeCursor> nativeCursor;
};

} // namespace engine
