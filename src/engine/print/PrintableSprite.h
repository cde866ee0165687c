#pragma once
#include "platform/core/display/MovieClip.h"
#include "platform/core/display/Sprite.h"

#include <memory>

namespace platform {
class Runtime;
}

namespace engine {

// Prints one display object centred on a white page, turned to the page's
// orientation and shrunk to fit when larger than the page, centring on its
// guide child "CADRE" when it has one; the object is back in its place
// (parent, depth, position, scale, rotation) afterwards.
class PrintableSprite : public platform::Sprite {
public:
    // A clip is itself the clip printed; any other object is placed alone in
    // a new clip (its parent and depth recorded first) and goes back to its
    // place once print() returns.
    PrintableSprite(platform::Runtime& runtime, const platform::DisplayObjectPtr& object,
                    platform::ContainerPtr container);

    // One page through a print job. An object whose bounds are empty prints
    // nothing (the trace says why), and a refused job changes nothing.
    void print();

    // The white page background, made by print().
    std::shared_ptr<platform::Sprite> bg;
    platform::MovieClipPtr mcToPrint;
    // Where the printable is shown while its page is added.
    platform::ContainerPtr parentApp;

    const char* className() const override { return "PrintableSprite"; }

private:
    void putWrappedBack();

    // Not owned: the runtime outlives every display object in it.
    platform::Runtime& _runtime;
    platform::DisplayObjectPtr _wrapped;
    std::weak_ptr<platform::DisplayObjectContainer> _wrappedParent;
    int _wrappedDepth = -1;
};

} // namespace engine
