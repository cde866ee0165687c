/*
 * Print jobs become PDF files, one for each page, written in a folder instead of going to a
 * printer. start() hands out a Session that shares ownership of the sink, so the sink outlives its
 * running jobs. The list of written pages lives in the sink and gives the number in the next
 * file's name.
 */
#include "platform/print/PrintSink.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "platform/print/CairoPrintSession.h"
#include "platform/render/CairoHandles.h"

#include <cairo-pdf.h>

#include <cstdio>
#include <stdexcept>

namespace platform {

class PrintSink::Session : public CairoPrintSession {
public:
    // The base is initialised before _sink, so `sink` still holds its pointer when the runtime is
    // read from it.
    Session(std::shared_ptr<PrintSink> sink, PrintPageFormat format)
        : CairoPrintSession(sink->_runtime, format), _sink(std::move(sink)) {}

    void send() override { trace("PrintSink: sent", _written, "page(s)"); }

protected:
    cairo_t* beginPage() override {
        char name[32];
        // With two pages written, the next is page-003.pdf. A page that fails is not listed, so
        // its number is used again.
        std::snprintf(name, sizeof name, "page-%03zu.pdf", _sink->_pages.size() + 1);
        _path = _sink->_folder / name;
        _surface.reset(cairo_pdf_surface_create(_path.c_str(), format().paperWidth, format().paperHeight));
        _cr.reset(cairo_create(_surface.get()));
        return _cr.get();
    }
    void endPage() override {
        _cr.reset();
        cairo_surface_finish(_surface.get());
        // Finishing writes out what is left of the file, so the status is read after it, and
        // before the handle is released.
        const cairo_status_t status = cairo_surface_status(_surface.get());
        _surface.reset();
        if (status != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("PrintSink: cannot write \"" + _path.string() + "\": " + cairo_status_to_string(status));
        _sink->_pages.push_back(_path);
        ++_written;
    }

private:
    std::shared_ptr<PrintSink> _sink;
    std::filesystem::path _path;
    SurfacePtr _surface;
    ContextPtr _cr;
    int _written = 0;
};

std::shared_ptr<PrintSink> PrintSink::install(Runtime& runtime) {
    auto sink = std::make_shared<PrintSink>(runtime);
    runtime.services().setPrintJobs(sink);
    return sink;
}

void PrintSink::accept(std::filesystem::path folder) {
    std::filesystem::create_directories(folder);
    _folder = std::move(folder);
    _accepting = true;
}

std::unique_ptr<PrintSession> PrintSink::start(const std::string& title) {
    // Refused jobs count too.
    ++_jobsAsked;
    if (!_accepting) {
        trace("PrintSink: refused the job", title);
        return refused();
    }
    return std::make_unique<Session>(shared_from_this(), format);
}

} // namespace platform
