#pragma once
#include "platform/core/values/Geometry.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class DisplayObject;

enum class PrintOrientation { Portrait, Landscape };

// The paper of a print job, in points (1/72 inch). A display object prints
// at one point per pixel. `printable` is the area the printer can mark, in
// the paper's coordinates (its top-left corner is where a page's area starts).
struct PrintPageFormat {
    double paperWidth = 595;
    double paperHeight = 842;
    Rect printable{18, 18, 559, 806};
    PrintOrientation orientation = PrintOrientation::Portrait;
};

// One accepted print job: pages added in order, then sent.
class PrintSession {
public:
    virtual ~PrintSession() = default;
    virtual const PrintPageFormat& format() const = 0;
    // One page: `object` drawn with its own transform (not its parents'),
    // `area` (in the object's own coordinates; its whole bounds when absent)
    // placed at the printable area's top-left corner and clipped to it.
    virtual void addPage(const DisplayObject& object, const std::optional<Rect>& area) = 0;
    // Sends the pages; nothing more is added afterwards. Throws
    // std::runtime_error with the reason when they cannot be sent.
    virtual void send() = 0;
};

// Where print jobs go: the system print dialog and printer in a window, a
// sink that writes PDF files headless. Held in the runtime's services
// (RuntimeServices::printJobs): the null service, which refuses every job,
// until a backend or a test sets one.
class PrintJobService {
public:
    virtual ~PrintJobService() = default;
    // Asks for a job (the window shows the print dialog and waits for the
    // answer); null when it is refused, the reason traced.
    virtual std::unique_ptr<PrintSession> start(const std::string& title) = 0;

protected:
    // Traces that the job is refused; null, for start() to return.
    static std::unique_ptr<PrintSession> refused();
};

// No printer: every job is refused.
class NullPrintService : public PrintJobService {
public:
    std::unique_ptr<PrintSession> start(const std::string& title) override;
};

} // namespace platform
