#pragma once
#include "platform/core/values/Geometry.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

// Why a page did not load, in the app's own words: the view never hands on
// the web engine's raw text.
struct WebViewError {
    // The page could not be reached: no network, refused, timed out, name
    // not found, or the site's certificate not trusted.
    static constexpr int NO_CONNECTION = 3228;
    // Any other failure of the load.
    static constexpr int LOAD_FAILED = 1;

    int code = LOAD_FAILED;
    std::string text;
};

// A web page shown over the app in a rectangle of the stage. Links that
// stay on the page's site load in it; the others go through
// WebViewNavigation (allowed schemes to the system's opener, the rest
// refused). A view shows nothing once disposed and calls nothing after.
class WebView {
public:
    using ErrorHandler = std::function<void(const WebViewError&)>;

    virtual ~WebView() = default;
    // Loads `url` (its site is the one the view keeps to).
    virtual void load(const std::string& url) = 0;
    // The rectangle, in stage pixels; the view follows the window.
    virtual void setViewPort(const Rect& rect) = 0;
    virtual Rect viewPort() const = 0;
    // Closes the view; what it loads stops. Idempotent.
    virtual void dispose() = 0;
    virtual bool disposed() const = 0;
    // Called on the frame loop when a load of the page fails.
    void setErrorHandler(ErrorHandler handler) { _onError = std::move(handler); }

protected:
    void reportError(const WebViewError& error) const {
        if (_onError) _onError(error);
    }

private:
    ErrorHandler _onError;
};

// Makes web views: the runtime's service (RuntimeServices::webViews). The
// null service's views load nothing and report nothing; the headless
// driver records them (RecordingWebViews), the window backend shows them
// with WebKitGTK.
class WebViewService {
public:
    virtual ~WebViewService() = default;
    virtual std::shared_ptr<WebView> open() = 0;
};

// A view that loads nothing and reports nothing: what the null service opens,
// and what a backend opens when it cannot show pages.
std::shared_ptr<WebView> makeNullWebView();

class NullWebViewService : public WebViewService {
public:
    std::shared_ptr<WebView> open() override;
};

} // namespace platform
