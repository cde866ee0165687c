/*
 * Borrows a display object for one printed page and then returns it. The constructor settles which
 * clip is printed, wrapping an object that is no clip; print() moves that clip onto a white
 * background, turns, shrinks and centres it, and sends the page. Once the job has started, the
 * Restore guard undoes the changes on every way out, while the earlier exits only have the
 * wrapping to undo. The clip's own values must therefore be read before anything moves.
 */
#include "engine/print/PrintableSprite.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/core/services/PrintJob.h"
#include "platform/core/runtime/Trace.h"

#include <algorithm>

namespace engine {

using platform::DisplayObjectPtr;

PrintableSprite::PrintableSprite(platform::Runtime& runtime, const DisplayObjectPtr& object,
                                 platform::ContainerPtr container)
    : parentApp(std::move(container)), _runtime(runtime) {
    mcToPrint = platform::as<platform::MovieClip>(object);
    // A null object leaves `mcToPrint` null, and print() then does nothing.
    if (mcToPrint || !object) return;
    _wrapped = object;
    if (auto parent = object->parent()) {
        _wrappedParent = parent;
        _wrappedDepth = parent->getChildIndex(object);
    }
    mcToPrint = std::make_shared<platform::MovieClip>();
    mcToPrint->addChild(object);
}

void PrintableSprite::putWrappedBack() {
    if (!_wrapped) return;
    // The parent may have lost children since the depth was recorded: depth 5 in a parent with 3
    // children becomes 3, the end. Without a living parent the object is only taken out of the
    // wrapper.
    if (auto parent = _wrappedParent.lock())
        parent->addChildAt(_wrapped, std::clamp(_wrappedDepth, 0, parent->numChildren()));
    else if (auto holder = _wrapped->parent())
        holder->removeChild(_wrapped);
}

void PrintableSprite::print() {
    if (!mcToPrint) return;
    auto& clip = mcToPrint;
    const double x = clip->x(), y = clip->y(), scaleX = clip->scaleX(), scaleY = clip->scaleY();
    const double rotation = clip->rotation();
    const auto parent = clip->parent();
    DisplayObjectPtr source = clip->getChildByName("CADRE");
    if (!source) source = clip;
    // The source's bounds as they will stand in the printable (a clip scaled
    // to 0 counts as empty): the page is sized and centred on them.
    const platform::Rect placed = clip->matrix().transformRect(source->getBounds(clip));
    // Checked before the job is started, so an empty object never opens one.
    if (placed.width <= 0 || placed.height <= 0) {
        platform::trace("print: nothing to print,", source == clip ? "the object" : "its \"CADRE\"",
                        "has empty bounds");
        putWrappedBack();
        return;
    }

    platform::PrintJob job(_runtime.services().printJobs());
    if (!job.start()) {
        putWrappedBack();
        return;
    }
    bg = std::make_shared<platform::Sprite>();
    bg->graphics().beginFill(0xFFFFFF);
    bg->graphics().drawRect(0, 0, 100, 100);
    addChildAt(bg, 0);
    std::shared_ptr<platform::Sprite> placeholder;
    if (parent) {
        // Keeps the clip's depth while it is away. Children A, clip, B become A, placeholder, B,
        // clip, and the clip then leaves from the end; the same swap in Restore brings back A,
        // clip, B.
        placeholder = std::make_shared<platform::Sprite>();
        parent->addChild(placeholder);
        parent->swapChildren(placeholder, clip);
    }
    // The display is as before however the print ends.
    struct Restore {
        PrintableSprite& printable;
        // References are enough here: `parent` and `placeholder` are declared before the guard, so
        // they are destroyed after it.
        const std::shared_ptr<platform::DisplayObjectContainer>& parent;
        const std::shared_ptr<platform::Sprite>& placeholder;
        double x, y, scaleX, scaleY, rotation;
        ~Restore() {
            auto& clip = printable.mcToPrint;
            clip->setX(x);
            clip->setY(y);
            clip->setScaleX(scaleX);
            clip->setScaleY(scaleY);
            clip->setRotation(rotation);
            if (parent) {
                parent->addChild(clip);
                parent->swapChildren(clip, placeholder);
                parent->removeChild(placeholder);
            } else {
                // A clip without a parent, such as the wrapper, has no depth to return to and is
                // only taken out of the printable.
                printable.removeChild(clip);
            }
            printable.putWrappedBack();
            if (auto container = printable.parent()) container->removeChild(printable.self<PrintableSprite>());
        }
    } restore{*this, parent, placeholder, x, y, scaleX, scaleY, rotation};

    addChild(clip);
    if (parentApp) parentApp->addChild(self<PrintableSprite>());
    bg->setWidth(job.pageWidth());
    bg->setHeight(job.pageHeight());
    const bool portrait = job.orientation() == platform::PrintOrientation::Portrait;
    if (portrait ? clip->width() > clip->height() : clip->height() > clip->width()) clip->setRotation(90);

    // A bounds source larger than the page is shrunk to fit; none is enlarged.
    platform::Rect bounds = source->getBounds(this);
    // Bounds of 800 x 1000 on a 600 x 800 page give 0.75 and 0.8; the smaller one makes them 600 x
    // 750, with margins of 0 and 25.
    const double fit = bounds.width > 0 && bounds.height > 0
                           ? std::min(bg->width() / bounds.width, bg->height() / bounds.height)
                           : 1;
    if (fit < 1) {
        clip->setScaleX(clip->scaleX() * fit);
        clip->setScaleY(clip->scaleY() * fit);
        // Measured again, because scaling the clip changes the position of the bounds as well as
        // their size.
        bounds = source->getBounds(this);
    }
    const double marginX = (bg->width() - bounds.width) / 2, marginY = (bg->height() - bounds.height) / 2;
    // The clip is moved, not the source, which may be its child. With bounds.x at -30 and a margin
    // of 50, the clip shifts by 80 and the source's left edge lands on 50.
    clip->setX(clip->x() + marginX - bounds.x);
    clip->setY(clip->y() + marginY - bounds.y);
    job.addPage(*this, platform::Rect{0, 0, bg->width(), bg->height()});
    job.send();
}

} // namespace engine
