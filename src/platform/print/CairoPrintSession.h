#pragma once
#include "platform/core/services/PrintJobService.h"
#include "platform/render/CairoRenderService.h"

#include <cairo.h>

#include <memory>

namespace platform {

class Runtime;

// A print session whose pages are drawn with cairo: the page's paper
// coordinates are points, the object prints at one point per pixel. The
// kinds of session say where each page's drawing goes.
class CairoPrintSession : public PrintSession {
public:
    CairoPrintSession(Runtime& runtime, PrintPageFormat format);

    const PrintPageFormat& format() const override { return _format; }
    void addPage(const DisplayObject& object, const std::optional<Rect>& area) final;

protected:
    // The context of a new page, the paper's size in points.
    virtual cairo_t* beginPage() = 0;
    // The page is drawn; show it, or write it out.
    virtual void endPage() = 0;

private:
    PrintPageFormat _format;
    CairoRenderService& _service;
};

} // namespace platform
