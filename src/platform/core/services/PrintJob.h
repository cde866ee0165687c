#pragma once
#include "platform/core/services/PrintJobService.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

// A print job of the runtime's print service: start (the print dialog),
// the page's printable size, paper size and orientation, pages, send.
// Until start() has succeeded the sizes are 0 and pages are refused.
class PrintJob {
public:
    // A job for `service` (the runtime's printJobs()), which must outlive it.
    explicit PrintJob(PrintJobService& service, std::string title = "Impression");
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // True when the service accepted the job (false when it is refused: no
    // printer, a refused dialog; the reason is traced). Once only.
    bool start();
    bool started() const { return _session != nullptr; }

    double pageWidth() const { return _session ? _session->format().printable.width : 0; }
    double pageHeight() const { return _session ? _session->format().printable.height : 0; }
    double paperWidth() const { return _session ? _session->format().paperWidth : 0; }
    double paperHeight() const { return _session ? _session->format().paperHeight : 0; }
    PrintOrientation orientation() const {
        return _session ? _session->format().orientation : PrintOrientation::Portrait;
    }

    // Throws std::logic_error before a successful start or after send.
    void addPage(const DisplayObject& object, const std::optional<Rect>& area = std::nullopt);
    // Sends the pages added and ends the job; nothing without a start.
    void send();

private:
    PrintJobService& _service;
    std::string _title;
    bool _asked = false;
    bool _sent = false;
    std::unique_ptr<PrintSession> _session;
};

} // namespace platform
