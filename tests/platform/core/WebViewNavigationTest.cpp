/*
 * Checks the rule that sorts an address a page wants to visit into three outcomes: load it in the
 * view, open it outside, or refuse it. The first test puts a table of addresses to decide, all
 * against one page; the second sends one address of each outcome through follow. A headless device
 * stands at the end of that path, and its openedUrls list shows what was handed on.
 */
#include "platform/core/services/DeviceServices.h"
#include "platform/core/services/WebViewNavigation.h"

#include <gtest/gtest.h>

using namespace platform;
using Verdict = WebViewNavigation::Verdict;

TEST(WebViewNavigation, LoadsTheSiteOpensAllowedSchemesAndRefusesTheRest) {
    // The port belongs to the site's identity. With 8443 in the page's address, the same host
    // without a port counts as another site and opens outside.
    const std::string page = "https://apps.example.org:8443/nos-apps/en/";
    struct Case {
        const char* target;
        Verdict verdict;
        const char* why;
    };
    // Leaving the view goes by a list of schemes, so an unlisted one such as mailto is refused and
    // not passed to the system. Spaces, line breaks and bytes past ASCII lead to a refusal even
    // when scheme and host would pass.
    const Case cases[] = {
        {"https://apps.example.org:8443/nos-apps/fr/", Verdict::Load, "same site"},
        {"HTTPS://Apps.Example.ORG:8443/x", Verdict::Load, "scheme and host in another case"},
        {"https://apps.example.org/nos-apps/", Verdict::OpenOutside, "another port is another site"},
        {"https://store.example.com/app/1", Verdict::OpenOutside, "another site over TLS"},
        {"itms-appss://apps.apple.example/app/id1", Verdict::OpenOutside, "the store's scheme"},
        {"itms-apps://apps.apple.example/app/id1", Verdict::OpenOutside, "the store's older scheme"},
        {"market://details?id=com.example.app", Verdict::OpenOutside, "the other store's scheme"},
        {"http://apps.example.org:8443/x", Verdict::Refuse, "plain HTTP, even on the page's host"},
        {"http://elsewhere.example/", Verdict::Refuse, "plain HTTP elsewhere"},
        {"file:///etc/passwd", Verdict::Refuse, "a local file"},
        {"javascript:alert(1)", Verdict::Refuse, "a script"},
        {"mailto:someone@example.org", Verdict::Refuse, "not on the list"},
        {"intent://scan/#Intent;scheme=x;end", Verdict::Refuse, "not on the list"},
        {"https://store.example.com/a b", Verdict::Refuse, "a space"},
        {"https://store.example.com/\n-x", Verdict::Refuse, "a line break"},
        {"https://store.example.com/\xC3\xA9", Verdict::Refuse, "a byte past ASCII"},
        {"", Verdict::Refuse, "empty"},
        {"nothing", Verdict::Refuse, "no scheme"},
        {"-https://x/", Verdict::Refuse, "not a scheme"},
    };
    for (const Case& c : cases) EXPECT_EQ(WebViewNavigation::decide(page, c.target), c.verdict) << c.why << ": " << c.target;

    // The prefix is 26 characters long, so the filler brings the address to exactly
    // MAX_URL_LENGTH, which is still accepted; one more character is refused.
    const std::string longest = "https://store.example.com/" + std::string(WebViewNavigation::MAX_URL_LENGTH - 26, 'a');
    EXPECT_EQ(WebViewNavigation::decide(page, longest), Verdict::OpenOutside);
    EXPECT_EQ(WebViewNavigation::decide(page, longest + "a"), Verdict::Refuse) << "over the length";
}

TEST(WebViewNavigation, FollowHandsOnlyAllowedAddressesToTheOpener) {
    HeadlessDevice device;
    const std::string page = "https://apps.example.org/";
    EXPECT_TRUE(WebViewNavigation::follow(device, page, "https://apps.example.org/b"));
    // False covers two outcomes, opened outside and refused; the caller learns just that the view
    // must not load the address.
    EXPECT_FALSE(WebViewNavigation::follow(device, page, "itms-appss://store.example/app/id1"));
    EXPECT_FALSE(WebViewNavigation::follow(device, page, "file:///etc/passwd"));
    // Comparing the whole list also proves that neither the same-site address nor the local file
    // reached the opener.
    EXPECT_EQ(device.openedUrls, std::vector<std::string>{"itms-appss://store.example/app/id1"});
}
