#pragma once
#include "platform/core/services/ServiceRequest.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

// What a native alert shows: a title, a message and the label of its one button.
struct AlertText {
    std::string title;
    std::string message;
    std::string button = "OK";
};

// Modal alerts over the app, drawn inside its display (never a blocking
// system dialog). The runtime holds one (RuntimeServices::alerts): the null
// one until the driver wires the in-app dialog (platform/dialog), in a
// window and headless alike; headless, input scripts press its button
// ("TIME alert" lines, docs/input-scripts.md).
class AlertService {
public:
    virtual ~AlertService() = default;
    // Shows an alert above everything. While one is open it takes every
    // touch. `closed` runs once, on the frame loop, after its button was
    // pressed; destroying the returned request takes the alert away without
    // running `closed`. Alerts shown while one is open stack; the newest is
    // on top and answers first.
    virtual ServiceRequestPtr show(const AlertText& alert, std::function<void()> closed) = 0;
    // The number of alerts open.
    virtual std::size_t openCount() const = 0;
    // The alert on top; empty texts when none is open.
    virtual AlertText top() const = 0;
    // Presses the button of the alert on top, as a touch would; false when
    // none is open.
    virtual bool pressButton() = 0;
    // Every alert shown so far, in order (what a headless run records).
    virtual const std::vector<AlertText>& shown() const = 0;
};

// No display for alerts: each is recorded and closed at once, as if its
// button had been pressed (on the frame loop), so nothing waits on it forever.
class NullAlertService : public AlertService {
public:
    explicit NullAlertService(PostToLoop post) : _post(std::move(post)) {}
    ServiceRequestPtr show(const AlertText& alert, std::function<void()> closed) override;
    std::size_t openCount() const override { return 0; }
    AlertText top() const override { return {"", "", ""}; }
    bool pressButton() override { return false; }
    const std::vector<AlertText>& shown() const override { return _shown; }

private:
    PostToLoop _post;
    std::vector<AlertText> _shown;
};

} // namespace platform
