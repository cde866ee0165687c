#pragma once
#include "platform/core/services/AlertService.h"

#include <memory>
#include <vector>

namespace platform {

class Runtime;
class AlertView;

// The app's native alert, drawn inside its display: a dimmed veil over the
// whole stage that takes every touch, a panel with the title, the message
// and one button. The same in a window and headless (where screenshots show
// it); every alert shown is recorded and traced ("alert: TITLE | MESSAGE
// [BUTTON]"), and input scripts press its button. Nothing blocks: the
// button's press closes the alert and runs its callback on the frame loop.
class InAppAlertService : public AlertService, public std::enable_shared_from_this<InAppAlertService> {
public:
    explicit InAppAlertService(Runtime& runtime);
    ~InAppAlertService() override;

    ServiceRequestPtr show(const AlertText& alert, std::function<void()> closed) override;
    std::size_t openCount() const override { return _open.size(); }
    AlertText top() const override;
    bool pressButton() override;
    const std::vector<AlertText>& shown() const override { return _shown; }
    // The view of the alert on top (null when none is open), for tests that touch it.
    std::shared_ptr<AlertView> topView() const;

private:
    struct Open;
    void close(const std::shared_ptr<Open>& open, bool runCallback);

    Runtime& _runtime;
    std::vector<std::shared_ptr<Open>> _open; // oldest first: the last is on top
    std::vector<AlertText> _shown;
};

} // namespace platform
