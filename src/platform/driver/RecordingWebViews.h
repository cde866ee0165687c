#pragma once
#include "platform/core/services/WebViewService.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Runtime;

// The headless web views: each view records what it was asked (the
// addresses it loaded, its rectangle, whether it is closed), and a test
// answers for the page: a load that fails, or a link that the page follows
// (judged by WebViewNavigation as a real view judges it: loaded, handed to
// the device's opener, or refused). Answers arrive on the frame loop.
class RecordingWebViews : public WebViewService {
public:
    class View : public WebView {
    public:
        explicit View(Runtime& runtime) : _runtime(runtime) {}
        void load(const std::string& url) override;
        void setViewPort(const Rect& rect) override { _rect = rect; }
        Rect viewPort() const override { return _rect; }
        void dispose() override { _disposed = true; }
        bool disposed() const override { return _disposed; }

        // The address shown (the last one loaded), and every one in order.
        const std::string& address() const { return _address; }
        const std::vector<std::string>& addresses() const { return _addresses; }
        // The page fails to load with `code` (WebViewError); nothing once
        // the view is closed.
        void failLoad(int code);
        // The page follows a link to `target`.
        void followLink(const std::string& target);

    private:
        friend class RecordingWebViews;
        Runtime& _runtime;
        // Set by the service: answers posted to the frame loop hold the view weakly.
        std::weak_ptr<View> _self;
        std::string _page; // the address the view was asked to load: its site
        std::string _address;
        std::vector<std::string> _addresses;
        Rect _rect;
        bool _disposed = false;
    };

    explicit RecordingWebViews(Runtime& runtime) : _runtime(runtime) {}
    std::shared_ptr<WebView> open() override;

    // Every view opened, in order (held here, so a test reads them after
    // the code that opened one has let it go).
    const std::vector<std::shared_ptr<View>>& views() const { return _views; }
    // The last one opened, null when none was.
    std::shared_ptr<View> last() const { return _views.empty() ? nullptr : _views.back(); }

    // The runtime's recording views (installed by wireHeadlessServices);
    // null when its web views are another service.
    static RecordingWebViews* in(Runtime& runtime);

private:
    Runtime& _runtime;
    std::vector<std::shared_ptr<View>> _views;
};

} // namespace platform
