#include "platform/core/services/PrintJob.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

#include <stdexcept>

namespace platform {

PrintJob::PrintJob(std::string title) : _title(std::move(title)) {}

PrintJob::~PrintJob() = default;

bool PrintJob::start() {
    if (_asked) return started();
    _asked = true;
    auto* rt = Runtime::current();
    auto service = rt ? rt->services().printJobs : nullptr;
    if (!service) {
        trace("PrintJob: no print service, the job is refused");
        return false;
    }
    _session = service->start(_title);
    if (!_session) trace("PrintJob: the print job was refused");
    return started();
}

void PrintJob::addPage(const DisplayObject& object, const std::optional<Rect>& area) {
    if (!_session || _sent) throw std::logic_error("PrintJob.addPage: the job is not started or already sent");
    _session->addPage(object, area);
}

void PrintJob::send() {
    if (!_session || _sent) return;
    _sent = true;
    _session->send();
}

} // namespace platform
