#include "platform/webview/WebKitViews.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "platform/core/services/WebViewNavigation.h"
#include "platform/print/GtkSetup.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cmath>
#include <type_traits>
#include <vector>

namespace platform {

namespace {

// At most this many GLib sources run per frame, so a busy page cannot hold
// the frame loop.
constexpr int kMaxIterationsPerFrame = 64;

struct GObjectUnref {
    void operator()(gpointer p) const {
        if (p) g_object_unref(p);
    }
};
template <class T>
using GPtr = std::unique_ptr<T, GObjectUnref>;

// Whether an error of a load means the page could not be reached.
bool isNetworkError(const GError* error) {
    if (!error) return false;
    return error->domain == WEBKIT_NETWORK_ERROR || error->domain == G_IO_ERROR ||
           error->domain == G_RESOLVER_ERROR || error->domain == G_TLS_ERROR;
}

// Errors that are no failure: a load we stopped (a navigation the policy
// kept away, a newer load).
bool isOurOwnStop(const GError* error) {
    if (!error) return true;
    if (error->domain == WEBKIT_POLICY_ERROR) return true;
    return error->domain == WEBKIT_NETWORK_ERROR && error->code == WEBKIT_NETWORK_ERROR_CANCELLED;
}

class WebKitView;

} // namespace

struct WebKitViews::Impl {
    Runtime& runtime;
    WebViewPlacement placement;
    std::optional<std::filesystem::path> caFile;
    bool started = false; // start() has run
    bool ready = false;   // GTK and the web context are set up
    GPtr<WebKitWebContext> context;
    GPtr<GTlsDatabase> extraAuthority;
    std::vector<std::weak_ptr<WebKitView>> views;

    Impl(Runtime& rt, WebViewPlacement p, std::optional<std::filesystem::path> ca)
        : runtime(rt), placement(std::move(p)), caFile(std::move(ca)) {}
    // Sets GTK and the web context up, once; whether they are ready.
    bool start();
};

namespace {

class WebKitView : public WebView, public std::enable_shared_from_this<WebKitView> {
public:
    explicit WebKitView(std::shared_ptr<WebKitViews::Impl> impl) : _impl(std::move(impl)) {}
    ~WebKitView() override { dispose(); }

    void build() {
        _window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_window_set_decorated(GTK_WINDOW(_window), FALSE);
        gtk_window_set_skip_taskbar_hint(GTK_WINDOW(_window), TRUE);
        gtk_window_set_skip_pager_hint(GTK_WINDOW(_window), TRUE);
        // Clicks reach the page; the keyboard stays with the story's window,
        // which stays the active one (no deactivation when the page is used).
        gtk_window_set_accept_focus(GTK_WINDOW(_window), FALSE);
        gtk_window_set_focus_on_map(GTK_WINDOW(_window), FALSE);
        gtk_window_set_type_hint(GTK_WINDOW(_window), GDK_WINDOW_TYPE_HINT_UTILITY);
        gtk_window_set_title(GTK_WINDOW(_window), "web view");
        _view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(_impl->context.get()));
        gtk_container_add(GTK_CONTAINER(_window), GTK_WIDGET(_view));
        g_signal_connect(_view, "decide-policy", G_CALLBACK(&WebKitView::onDecidePolicy), this);
        g_signal_connect(_view, "load-failed", G_CALLBACK(&WebKitView::onLoadFailed), this);
        g_signal_connect(_view, "load-changed", G_CALLBACK(&WebKitView::onLoadChanged), this);
        g_signal_connect(_view, "load-failed-with-tls-errors", G_CALLBACK(&WebKitView::onTlsErrors), this);
        g_signal_connect(_view, "create", G_CALLBACK(&WebKitView::onCreate), this);
        gtk_widget_realize(_window);
        GdkDisplay* display = gtk_widget_get_display(_window);
        if (_impl->placement.parentX11Window && GDK_IS_X11_DISPLAY(display)) {
            _parent.reset(gdk_x11_window_foreign_new_for_display(display, _impl->placement.parentX11Window));
            if (_parent) gdk_window_set_transient_for(gtk_widget_get_window(_window), _parent.get());
        }
    }

    void load(const std::string& url) override {
        if (_disposed || !_view) return;
        _page = url;
        webkit_web_view_load_uri(_view, url.c_str());
        place();
    }
    void setViewPort(const Rect& rect) override {
        _rect = rect;
        place();
    }
    Rect viewPort() const override { return _rect; }
    bool disposed() const override { return _disposed; }
    void dispose() override {
        if (_disposed) return;
        _disposed = true;
        if (_view) {
            g_signal_handlers_disconnect_by_data(_view, this);
            webkit_web_view_stop_loading(_view);
        }
        if (_window) gtk_widget_destroy(_window);
        _window = nullptr;
        _view = nullptr;
        _parent.reset();
    }

    // Keeps the window over the rectangle, as the story's window is now.
    void place() {
        if (_disposed || !_window) return;
        std::optional<Rect> r;
        if (_impl->placement.toScreen && !_rect.isEmpty()) r = _impl->placement.toScreen(_rect);
        // The app's alerts are drawn in its own window, under this one: the
        // view steps aside while one is open, so the alert is seen and answered.
        if (_impl->runtime.services().alerts().openCount() > 0) r.reset();
        if (!r || r->isEmpty()) {
            if (_shown) gtk_widget_hide(_window);
            _shown = false;
            return;
        }
        const int x = int(std::lround(r->x)), y = int(std::lround(r->y));
        const int w = std::max(1, int(std::lround(r->width))), h = std::max(1, int(std::lround(r->height)));
        if (_shown && x == _x && y == _y && w == _w && h == _h) return;
        gtk_window_move(GTK_WINDOW(_window), x, y);
        gtk_window_resize(GTK_WINDOW(_window), w, h);
        if (!_shown) gtk_widget_show_all(_window);
        _shown = true;
        _x = x, _y = y, _w = w, _h = h;
    }

private:
    void report(int code, std::string text) {
        std::weak_ptr<WebKitView> weak = weak_from_this();
        _impl->runtime.post([weak, code, text = std::move(text)] {
            auto self = weak.lock();
            if (!self || self->_disposed) return;
            self->reportError(WebViewError{code, text});
        });
    }

    // Navigations that leave the site and new windows go to
    // WebViewNavigation; the page's own site loads here.
    static gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                   gpointer data) {
        auto* self = static_cast<WebKitView*>(data);
        if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
            auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
            if (webkit_response_policy_decision_is_mime_type_supported(response))
                webkit_policy_decision_use(decision);
            else
                webkit_policy_decision_ignore(decision); // no downloads
            return TRUE;
        }
        auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
        WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(navigation);
        WebKitURIRequest* request = webkit_navigation_action_get_request(action);
        const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
        const std::string target = uri ? uri : "";
        if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
            WebViewNavigation::decide(self->_page, target) == WebViewNavigation::Verdict::Load) {
            webkit_policy_decision_use(decision);
            return TRUE;
        }
        webkit_policy_decision_ignore(decision);
        // Handed on from the frame loop, not from inside WebKit's call.
        std::weak_ptr<WebKitView> weak = self->weak_from_this();
        self->_impl->runtime.post([weak, target] {
            auto view = weak.lock();
            if (!view || view->_disposed) return;
            if (WebViewNavigation::decide(view->_page, target) == WebViewNavigation::Verdict::OpenOutside)
                view->_impl->runtime.services().device().openURL(target);
        });
        return TRUE;
    }

    // A page the engine refuses to fetch (one at a port it never connects
    // to) is replaced by an empty one, with no failure reported: that page
    // cannot be reached either. The view never loads an empty page itself.
    static void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
        auto* self = static_cast<WebKitView*>(data);
        if (event != WEBKIT_LOAD_COMMITTED) return;
        const char* uri = webkit_web_view_get_uri(view);
        if (uri && std::string_view(uri) == "about:blank" && self->_page != "about:blank")
            self->report(WebViewError::NO_CONNECTION, "The page could not be reached.");
    }

    static gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar*, GError* error, gpointer data) {
        auto* self = static_cast<WebKitView*>(data);
        if (isOurOwnStop(error)) return TRUE;
        if (isNetworkError(error))
            self->report(WebViewError::NO_CONNECTION, "The page could not be reached.");
        else
            self->report(WebViewError::LOAD_FAILED, "The page did not load.");
        return TRUE;
    }

    // A certificate that the system does not trust: trusted after all when
    // the extra authority vouches for it and the host it names; otherwise
    // the page cannot be reached.
    static gboolean onTlsErrors(WebKitWebView* view, gchar* failingUri, GTlsCertificate* certificate,
                                GTlsCertificateFlags, gpointer data) {
        auto* self = static_cast<WebKitView*>(data);
        const std::string uri = failingUri ? failingUri : "";
        GTlsDatabase* authority = self->_impl->extraAuthority.get();
        if (authority && certificate && !self->_retriedTls) {
            GPtr<GSocketConnectable> identity(g_network_address_parse_uri(uri.c_str(), 443, nullptr));
            GTlsCertificateFlags verdict = g_tls_database_verify_chain(
                authority, certificate, G_TLS_DATABASE_PURPOSE_AUTHENTICATE_SERVER, identity.get(), nullptr,
                G_TLS_DATABASE_VERIFY_NONE, nullptr, nullptr);
            const char* host = identity ? g_network_address_get_hostname(G_NETWORK_ADDRESS(identity.get())) : nullptr;
            if (verdict == 0 && host) {
                self->_retriedTls = true;
                webkit_web_context_allow_tls_certificate_for_host(self->_impl->context.get(), certificate, host);
                webkit_web_view_load_uri(view, uri.c_str());
                return TRUE;
            }
        }
        self->report(WebViewError::NO_CONNECTION, "The page could not be reached.");
        return TRUE;
    }

    // A link asking for a new window: judged like any navigation, never a
    // second view.
    static GtkWidget* onCreate(WebKitWebView*, WebKitNavigationAction* action, gpointer data) {
        auto* self = static_cast<WebKitView*>(data);
        WebKitURIRequest* request = webkit_navigation_action_get_request(action);
        const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
        const std::string target = uri ? uri : "";
        std::weak_ptr<WebKitView> weak = self->weak_from_this();
        self->_impl->runtime.post([weak, target] {
            auto view = weak.lock();
            if (!view || view->_disposed) return;
            if (WebViewNavigation::follow(view->_impl->runtime.services().device(), view->_page, target))
                webkit_web_view_load_uri(view->_view, target.c_str());
        });
        return nullptr;
    }

    std::shared_ptr<WebKitViews::Impl> _impl;
    GtkWidget* _window = nullptr;
    WebKitWebView* _view = nullptr;
    GPtr<GdkWindow> _parent;
    std::string _page;
    Rect _rect;
    bool _disposed = false;
    bool _shown = false;
    bool _retriedTls = false;
    int _x = 0, _y = 0, _w = 0, _h = 0;
};


} // namespace

WebKitViews::WebKitViews(Runtime& runtime, WebViewPlacement placement, std::optional<std::filesystem::path> caFile)
    : _impl(std::make_shared<Impl>(runtime, std::move(placement), std::move(caFile))) {}

// GTK and WebKit are set up when the first view opens: GTK's set-up opens a
// display of its own and brings OpenGL in (with a software rasteriser, tens
// of megabytes), which a run that never shows a page does without.
bool WebKitViews::Impl::start() {
    if (started) return ready;
    started = true;
    if (!gtkAvailable()) {
        runtime.services().trace().write("web view: no display for GTK; pages are not shown");
        return false;
    }
    // A certificate error fails the load (WebKit's default): onTlsErrors decides.
    context.reset(webkit_web_context_new_ephemeral());
    if (caFile) {
        GError* error = nullptr;
        extraAuthority.reset(g_tls_file_database_new(caFile->c_str(), &error));
        if (!extraAuthority) {
            runtime.services().trace().write("web view: the authority " + caFile->string() + " is not read: " +
                                             (error ? error->message : "unknown error"));
        }
        if (error) g_error_free(error);
    }
    ready = true;
    return true;
}

WebKitViews::~WebKitViews() {
    for (auto& weak : _impl->views)
        if (auto view = weak.lock()) view->dispose();
    // Let GTK take the windows away.
    if (_impl->ready)
        for (int i = 0; i < kMaxIterationsPerFrame && g_main_context_pending(nullptr); ++i)
            g_main_context_iteration(nullptr, FALSE);
}

std::shared_ptr<WebView> WebKitViews::open() {
    if (!_impl->start()) return makeNullWebView(); // GTK has no display
    auto view = std::make_shared<WebKitView>(_impl);
    view->build();
    _impl->views.push_back(view);
    return view;
}

void WebKitViews::pump() {
    if (!_impl->ready) return;
    for (int i = 0; i < kMaxIterationsPerFrame && g_main_context_pending(nullptr); ++i)
        g_main_context_iteration(nullptr, FALSE);
    auto& views = _impl->views;
    std::erase_if(views, [](const std::weak_ptr<WebKitView>& w) {
        auto v = w.lock();
        return !v || v->disposed();
    });
    for (auto& weak : views)
        if (auto view = weak.lock()) view->place();
}

} // namespace platform

// The module's entry (MakeWebKitViews).
extern "C" [[gnu::visibility("default")]] platform::PumpedWebViews*
verbelMakeWebKitViews(platform::Runtime& runtime, const platform::WebViewPlacement& placement,
                      const std::optional<std::filesystem::path>& caFile) {
    return new platform::WebKitViews(runtime, placement, caFile);
}
static_assert(std::is_same_v<decltype(&verbelMakeWebKitViews), platform::MakeWebKitViews>);
