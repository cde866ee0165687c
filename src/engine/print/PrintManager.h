#pragma once
#include "platform/core/display/DisplayObjectContainer.h"

#include <memory>

namespace platform {
class Runtime;
}

namespace engine {

class MediaImageBatch;

// Prints a batch of images, one per page: an image wider than tall is turned
// by -90 degrees, then one larger than the page is shrunk uniformly to fit;
// none is enlarged. One instance per run (getInstance: the runtime's
// session holds it). Each print needs its own setPrintMc first, since the
// print removes the holder.
class PrintManager {
    struct SecureSingleton {};

public:
    // Throws GameEngineError "Use getInstance for PrintManager" without the
    // token, which only getInstance has; prints through `runtime`'s print jobs.
    explicit PrintManager(const SecureSingleton* token = nullptr, platform::Runtime* runtime = nullptr);

    static std::shared_ptr<PrintManager> getInstance(platform::Runtime& runtime);

    // A new, empty holder for the next print's pages, at the bottom of
    // `container`'s children, out of sight (x -400, y 300, rotation -90).
    void setPrintMc(const platform::ContainerPtr& container);
    // Prints the batch through a print job; the holder leaves its container
    // whether the job started or not. Nothing without a holder.
    void printExternalImageArray(const MediaImageBatch& batch);

private:
    // Not owned: the runtime's session holds this manager.
    platform::Runtime* _runtime = nullptr;
    // Weak: the print manager does not hold the display tree.
    std::weak_ptr<platform::DisplayObjectContainer> _stage;
    std::weak_ptr<platform::DisplayObjectContainer> _printableElementHolder;
};

} // namespace engine
