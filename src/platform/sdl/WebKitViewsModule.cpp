#include "platform/sdl/WebKitViewsModule.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/print/GtkSetup.h"

#include <dlfcn.h>

#include <string>
#include <system_error>

namespace platform {

WebKitViewsModule::WebKitViewsModule(Runtime& runtime, WebViewPlacement placement,
                                     std::optional<std::filesystem::path> caFile)
    : _runtime(runtime), _placement(std::move(placement)), _caFile(std::move(caFile)) {}

// The views go before the service; the module itself stays.
WebKitViewsModule::~WebKitViewsModule() = default;

std::filesystem::path WebKitViewsModule::modulePath() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path() : program.parent_path()) / WEBKIT_VIEWS_MODULE;
}

bool WebKitViewsModule::load() {
    if (_tried) return _views != nullptr;
    _tried = true;
    // Without a display for GTK there is nothing to load WebKit for.
    if (!gtkAvailable()) {
        _runtime.services().trace().write("web view: no display for GTK; pages are not shown");
        return false;
    }
    const std::filesystem::path file = modulePath();
    // A fixed file beside the program, never a name from data. Every symbol
    // is bound now: a module that does not fit the program fails here.
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    const char* why = module ? nullptr : dlerror();
    auto make = module ? reinterpret_cast<MakeWebKitViews>(dlsym(module, WEBKIT_VIEWS_ENTRY)) : nullptr;
    if (module && !make) why = "it has no entry";
    if (!make) {
        const std::string problem = std::string("the web views cannot be loaded: ") + (why ? why : "unknown error");
        _runtime.diagnostics().report({"web view", problem, file.string(), problem});
        return false;
    }
    _views.reset(make(_runtime, _placement, _caFile));
    return true;
}

std::shared_ptr<WebView> WebKitViewsModule::open() {
    if (!load()) return makeNullWebView();
    return _views->open();
}

void WebKitViewsModule::pump() {
    if (_views) _views->pump();
}

} // namespace platform
