#pragma once
#include "platform/core/services/PrintJobService.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Runtime;

// The headless print service: there is no dialog, so a test says whether
// the next jobs are accepted, and each page of an accepted job is written as
// a PDF file of the paper's size in the folder given ("page-001.pdf", then
// on across jobs). Refuses until told to accept.
class PrintSink : public PrintJobService, public std::enable_shared_from_this<PrintSink> {
public:
    // Makes a sink and installs it as the runtime's print service.
    static std::shared_ptr<PrintSink> install(Runtime& runtime);
    explicit PrintSink(Runtime& runtime) : _runtime(runtime) {}

    // Later jobs are accepted and their pages written into `folder` (made
    // when missing).
    void accept(std::filesystem::path folder);
    void refuse() { _accepting = false; }

    std::unique_ptr<PrintSession> start(const std::string& title) override;

    // The paper of the jobs accepted from now on.
    PrintPageFormat format;
    // The files written, in order.
    const std::vector<std::filesystem::path>& pages() const { return _pages; }
    int jobsAsked() const { return _jobsAsked; }

private:
    class Session;
    Runtime& _runtime;
    bool _accepting = false;
    std::filesystem::path _folder;
    std::vector<std::filesystem::path> _pages;
    int _jobsAsked = 0;
};

} // namespace platform
