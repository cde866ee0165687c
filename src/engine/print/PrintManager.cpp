/*
 * Prints a batch in two steps: setPrintMc puts an empty holder in a container, then
 * printExternalImageArray fills it with one clip per medium and sends the clips as pages. The
 * holder links the two calls and serves one print only. Both display references are weak, so a
 * container destroyed in between simply leaves nothing to print from.
 */
#include "engine/print/PrintManager.h"

#include "engine/errors/GameEngineError.h"
#include "engine/medias/MediaImageBatch.h"
#include "platform/core/display/MovieClip.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/services/PrintJob.h"
#include "platform/core/runtime/Trace.h"

#include <algorithm>

namespace engine {

PrintManager::PrintManager(const SecureSingleton* token, platform::Runtime* runtime) : _runtime(runtime) {
    if (!token || !runtime) throw GameEngineError("Use getInstance for PrintManager");
}

namespace {
// The state type under which the session keeps the manager; it is built on the first getInstance
// and handed back after that.
struct SessionPrintManager {
    std::shared_ptr<PrintManager> manager;
};
} // namespace

std::shared_ptr<PrintManager> PrintManager::getInstance(platform::Runtime& runtime) {
    // The constructor tests only that the token is there. Its type is private, so outside code
    // cannot name it to make one.
    static const SecureSingleton token;
    return runtime.session()
        .state<SessionPrintManager>([&runtime] {
            return std::make_shared<SessionPrintManager>(
                SessionPrintManager{std::make_shared<PrintManager>(&token, &runtime)});
        })
        .manager;
}

void PrintManager::setPrintMc(const platform::ContainerPtr& container) {
    _stage = container;
    _printableElementHolder.reset();
    if (!container) return;
    auto holder = std::make_shared<platform::MovieClip>();
    container->addChildAt(holder, 0);
    holder->setX(-400);
    holder->setY(300);
    holder->setRotation(-90);
    _printableElementHolder = holder;
}

void PrintManager::printExternalImageArray(const MediaImageBatch& batch) {
    auto holder = _printableElementHolder.lock();
    if (!holder) {
        platform::trace("PrintManager: no holder to print from (setPrintMc first)");
        return;
    }
    // Forgotten at once, so a second print without a new setPrintMc stops at the check above; the
    // local pointer keeps the holder alive meanwhile.
    _printableElementHolder.reset();
    // The holder leaves its container however the print ends.
    struct TakeOff {
        platform::ContainerPtr holder;
        ~TakeOff() {
            if (auto parent = holder->parent()) parent->removeChild(holder);
        }
    } takeOff{holder};
    for (const auto& media : batch.mediaImageArray()) {
        // A null medium, or one without bitmap and image, still adds an empty clip, which keeps
        // one page per entry.
        auto page = std::make_shared<platform::MovieClip>();
        if (media && media->bitmap) page->addChild(media->bitmap);
        if (media && media->image) page->addChild(media->image);
        holder->addChild(page);
    }
    platform::PrintJob job(_runtime->services().printJobs());
    if (job.start()) {
        for (int i = 0; i < holder->numChildren(); ++i) {
            auto page = holder->getChildAt(i);
            if (page->width() > page->height()) page->setRotation(-90);
            // Read after the turn, so these are the sides as printed. An 800 x 600 image becomes
            // 600 x 800; on a 500 x 700 page the ratios are 0.833 and 0.875, and the smaller one
            // gives about 500 x 667.
            const double w = page->width(), h = page->height();
            if (job.pageWidth() < w || job.pageHeight() < h) {
                // The smaller of the two ratios is that of a side too long
                // for the page (never one of 0).
                double scale = 1;
                if (w > job.pageWidth()) scale = std::min(scale, job.pageWidth() / w);
                if (h > job.pageHeight()) scale = std::min(scale, job.pageHeight() / h);
                page->setScaleX(page->scaleX() * scale);
                page->setScaleY(page->scaleY() * scale);
            }
            job.addPage(*page);
        }
        job.send();
    }
}

} // namespace engine
