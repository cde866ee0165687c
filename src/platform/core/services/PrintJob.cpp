/*
 * Takes a print job through start, pages and send, with the session pointer showing whether the
 * service accepted it. A refusal is a null session plus a trace line.
 */
#include "platform/core/services/PrintJob.h"

#include "platform/core/runtime/Trace.h"

#include <stdexcept>

namespace platform {

std::unique_ptr<PrintSession> PrintJobService::refused() {
    trace("PrintJob: the print job was refused");
    return nullptr;
}

std::unique_ptr<PrintSession> NullPrintService::start(const std::string&) {
    trace("PrintJob: no print service, the job is refused");
    return nullptr;
}

PrintJob::PrintJob(PrintJobService& service, std::string title) : _service(service), _title(std::move(title)) {}

PrintJob::~PrintJob() = default;

bool PrintJob::start() {
    // Later calls repeat the first outcome, so a refused job never asks the service again.
    if (_asked) return started();
    _asked = true;
    _session = _service.start(_title);
    return started();
}

void PrintJob::addPage(const DisplayObject& object, const std::optional<Rect>& area) {
    if (!_session || _sent) throw std::logic_error("PrintJob.addPage: the job is not started or already sent");
    _session->addPage(object, area);
}

void PrintJob::send() {
    if (!_session || _sent) return;
    // The session is kept after sending, so started() and the page sizes still answer; this flag
    // alone stops more pages.
    _sent = true;
    _session->send();
}

} // namespace platform
