#pragma once
// The window's web views, from the WebKitGTK module loaded at the first view.
#include "platform/core/services/WebViewService.h"
#include "platform/webview/WebKitViews.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace platform {

class Runtime;

// The window's web view service. WebKitGTK and what it brings (some 34 MB
// resident and 80 ms at every start, even for a run that shows no page) stay
// out of the process until the first view opens: then the module
// WEBKIT_VIEWS_MODULE, beside the program, is opened and makes the
// WebKitViews that every view comes from. Without a display for GTK the
// module is not opened and the trace says so; when it cannot be opened, the
// diagnostics say why (naming the file). Either way the views load nothing. The
// module stays loaded for the rest of the process (WebKit's threads and
// GLib's types outlive its views).
class WebKitViewsModule : public WebViewService {
public:
    WebKitViewsModule(Runtime& runtime, WebViewPlacement placement, std::optional<std::filesystem::path> caFile);
    ~WebKitViewsModule() override;

    std::shared_ptr<WebView> open() override;
    // The views' pump (WebKitViews::pump), once they exist.
    void pump();
    // Whether the module has been opened and made the views.
    bool loaded() const { return _views != nullptr; }

    // The module's file: beside the running program.
    static std::filesystem::path modulePath();

private:
    bool load();

    Runtime& _runtime;
    WebViewPlacement _placement;
    std::optional<std::filesystem::path> _caFile;
    bool _tried = false;
    std::unique_ptr<PumpedWebViews> _views;
};

} // namespace platform
