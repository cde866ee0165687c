#include "platform/print/CairoPrintSession.h"

#include "platform/core/display/DisplayObject.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/render/CairoHandles.h"

#include <stdexcept>

namespace platform {

namespace {

// The matrix that puts `area` of `object` (its own coordinates; its whole
// bounds when absent), drawn with the object's own transform, at the
// printable area's top-left corner.
Matrix printPageMatrix(const DisplayObject& object, const std::optional<Rect>& area, const PrintPageFormat& format) {
    const Matrix own = object.matrix();
    const Rect local = area ? *area : object.getBounds(&object);
    const Rect placed = own.transformRect(local);
    const Matrix toPrintable{1, 0, 0, 1, format.printable.x - placed.x, format.printable.y - placed.y};
    return toPrintable * own;
}

} // namespace

CairoPrintSession::CairoPrintSession(Runtime& runtime, PrintPageFormat format)
    : _format(format), _service(CairoRenderService::in(runtime)) {}

void CairoPrintSession::addPage(const DisplayObject& object, const std::optional<Rect>& area) {
    cairo_t* cr = beginPage();
    {
        CairoSave saved(cr);
        const Rect& p = _format.printable;
        cairo_rectangle(cr, p.x, p.y, p.width, p.height);
        cairo_clip(cr);
        RenderOptions options;
        options.quality = RenderQuality::Best;
        _service.renderer().draw(cr, object, printPageMatrix(object, area, _format), options);
    }
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("print: cannot draw the page: ") + cairo_status_to_string(cairo_status(cr)));
    endPage();
}

} // namespace platform
