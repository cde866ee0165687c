#pragma once
// The window's web views (WebKitGTK). This header does not bring in GTK.
#include "platform/core/services/WebViewService.h"
#include "platform/core/values/Geometry.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

class Runtime;

// Where the story's window is: what the views need to stay over it.
struct WebViewPlacement {
    // The story's window by its X11 id (0: none); the views stay above it.
    unsigned long parentX11Window = 0;
    // A rectangle of the stage in screen pixels; none while the window is
    // minimised (the views hide then).
    std::function<std::optional<Rect>(const Rect& stageRect)> toScreen;
};

// Web views shown with WebKitGTK: each in an undecorated GTK window of its
// own, kept over its rectangle of the story's window (moved and resized
// with it), that takes clicks but not the keyboard's focus, so the story's
// window stays the active one; while one of the app's alerts is open (drawn
// in the story's window) the views hide, so they never cover it. The page
// keeps to its own site: the policy decision sends every other navigation
// through WebViewNavigation. Loads that fail for the network, or that the
// engine refuses to make, report WebViewError::NO_CONNECTION; the web
// engine's own text stays inside. Pages are held in memory only (an
// ephemeral context: nothing is written to disk).
//
// A program holds them as PumpedWebViews: all its calls into the module go
// through that interface's table, and its type is known without the module.
class PumpedWebViews : public WebViewService {
public:
    // Runs what GLib has ready, without waiting, and keeps each open view
    // over its rectangle. Called once a frame.
    virtual void pump() = 0;
};

class WebKitViews : public PumpedWebViews {
public:
    // GTK and the web engine are set up when the first view opens; without
    // a display for GTK the views load nothing and the trace says why then.
    // `caFile`: an authority that the views trust too, besides the system's
    // (tests' loopback servers).
    WebKitViews(Runtime& runtime, WebViewPlacement placement, std::optional<std::filesystem::path> caFile = {});
    ~WebKitViews() override;

    std::shared_ptr<WebView> open() override;
    void pump() override;

    struct Impl;

private:
    std::shared_ptr<Impl> _impl;
};

// The programs load WebKitGTK only when a page is first shown: these views
// are built into a module of their own (WEBKIT_VIEWS_MODULE, beside the
// program), whose one entry, WEBKIT_VIEWS_ENTRY, makes them (the caller
// owns them). The module takes the platform's symbols from the program.
inline constexpr const char* WEBKIT_VIEWS_MODULE = "verbel-webkit.so";
inline constexpr const char* WEBKIT_VIEWS_ENTRY = "verbelMakeWebKitViews";
using MakeWebKitViews = PumpedWebViews* (*)(Runtime& runtime, const WebViewPlacement& placement,
                                            const std::optional<std::filesystem::path>& caFile);

} // namespace platform
