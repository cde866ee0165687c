/*
 * Supplies a web view that remembers its rectangle and whether it was disposed, and ignores every
 * load. Each open() makes a new view, so callers share no state through it.
 */
#include "platform/core/services/WebViewService.h"

namespace platform {

namespace {

class NullWebView : public WebView {
public:
    void load(const std::string&) override {}
    void setViewPort(const Rect& rect) override { _rect = rect; }
    Rect viewPort() const override { return _rect; }
    void dispose() override { _disposed = true; }
    bool disposed() const override { return _disposed; }

private:
    Rect _rect;
    bool _disposed = false;
};

} // namespace

std::shared_ptr<WebView> makeNullWebView() { return std::make_shared<NullWebView>(); }

std::shared_ptr<WebView> NullWebViewService::open() { return makeNullWebView(); }

} // namespace platform
