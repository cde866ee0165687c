#pragma once
#include <string>
#include <string_view>

namespace platform {

class DeviceServices;

// What a web view does with a navigation that the page asks for (a link, a
// script, a redirection), the same for every kind of view.
class WebViewNavigation {
public:
    WebViewNavigation() = delete;

    enum class Verdict {
        Load,        // the page's own site: the view loads it
        OpenOutside, // elsewhere, with an allowed scheme: the system opens it
        Refuse,      // anything else: nothing happens
    };

    // The schemes the system's opener is handed: the web over TLS and the
    // stores' own.
    static bool isAllowedOutside(std::string_view scheme);
    // The longest address handed on; longer ones are refused.
    static constexpr std::size_t MAX_URL_LENGTH = 2048;

    // `pageUrl` is the address the view was asked to load; its scheme and
    // authority (host and port) are the site.
    static Verdict decide(std::string_view pageUrl, std::string_view target);
    // Decides and acts: an address to open outside goes to `device`.
    // Returns true when the view should load `target` itself.
    static bool follow(DeviceServices& device, std::string_view pageUrl, std::string_view target);

    // The lower-cased scheme of `url`, empty when it has none.
    static std::string schemeOf(std::string_view url);
    // The lower-cased scheme and authority ("https://host:port"), empty
    // when `url` has none.
    static std::string siteOf(std::string_view url);
};

} // namespace platform
