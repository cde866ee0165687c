#pragma once
#include "app/screen/IScreen.h"
#include "app/screen/ShellButton.h"
#include "platform/core/display/MovieClip.h"
#include "supportlib/utils/ApplicationDomainLoader.h"

#include <memory>
#include <string>

namespace platform {
class Runtime;
}

namespace app {

// The credits, "credits": four pages of the credits movie, each tap turning
// the page, the tap on the last page or on the home button going home. Its
// texts come from the bundle, one key per text field. A credits movie that
// cannot be loaded is traced naming the file and the screen goes home.
// Sends "complete" once its first page is shown.
// Make it with create().
class CreditScreen : public IScreen {
    struct Passkey {};

public:
    static constexpr const char* MOVIE = "swf/Credits.movie";
    static constexpr int PAGES = 4;

    static std::shared_ptr<CreditScreen> create(platform::Runtime& runtime);
    CreditScreen(Passkey, platform::Runtime& runtime) : _runtime(runtime) {}

    void destroy() override;

    int currentPage() const { return _currentPage; }
    // The movie's `Credits` clip, once loaded.
    platform::MovieClipPtr credits() const { return _credits; }

    const char* className() const override { return "CreditScreen"; }

private:
    void onUILoaded();
    void onUIFailed(const std::string& why);
    void init();
    void layoutItems();
    void fillTexts();
    void onClickHome();
    void onClickNextPage();
    void goHome();

    platform::Runtime& _runtime;
    supportlib::ApplicationDomainLoaderPtr _uiLoader;
    platform::DisplayObjectPtr _ui;
    platform::MovieClipPtr _credits;
    int _currentPage = 1;
    ShellButton _home;
    platform::EventHandler _pageTurn;
    bool _destroyed = false;
};

// Runs of white space as one blank, none at either end (HTML texts written
// over several lines in the bundle).
std::string condenseWhite(const std::string& text);

} // namespace app
