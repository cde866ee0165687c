/*
 * Stands in for a real web view by noting the requests made to it, and posts a test's answers to
 * the runtime, each checking again that its view still exists and is open when it runs.
 */
#include "platform/driver/RecordingWebViews.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/core/services/WebViewNavigation.h"

namespace platform {

void RecordingWebViews::View::load(const std::string& url) {
    if (_disposed) return;
    _page = url;
    _address = url;
    _addresses.push_back(url);
}

void RecordingWebViews::View::failLoad(int code) {
    _runtime.post([weak = _self, code] {
        auto view = weak.lock();
        if (!view || view->_disposed) return;
        WebViewError error;
        error.code = code;
        error.text = code == WebViewError::NO_CONNECTION ? "The page could not be reached." : "The page did not load.";
        view->reportError(error);
    });
}

void RecordingWebViews::View::followLink(const std::string& target) {
    _runtime.post([weak = _self, target] {
        auto view = weak.lock();
        if (!view || view->_disposed) return;
        if (WebViewNavigation::follow(view->_runtime.services().device(), view->_page, target)) {
            // _page keeps the address given to load, so after a followed link the next one is
            // still judged against that page.
            view->_address = target;
            view->_addresses.push_back(target);
        }
    });
}

std::shared_ptr<WebView> RecordingWebViews::open() {
    auto view = std::make_shared<View>(_runtime);
    // Without it weak.lock() gives null and posted answers do nothing.
    view->_self = view;
    _views.push_back(view);
    return view;
}

RecordingWebViews* RecordingWebViews::in(Runtime& runtime) {
    return dynamic_cast<RecordingWebViews*>(&runtime.services().webViews());
}

} // namespace platform
