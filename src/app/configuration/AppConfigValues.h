#pragma once
#include <string>

namespace app {

// The build's settings. Each value starts at its default and is then given
// the build's value.
class AppConfigValues {
public:
    AppConfigValues();

    bool isAppStore() const { return _isAppStore; }
    bool isRelease() const { return _isRelease; }
    bool isDebug() const { return _isDebug; }
    // A build setting, unrelated to MobileUtils::isSimulator.
    bool isSimulator() const { return _isSimulator; }
    // "APPSTORE", "DEV" or "QA".
    const std::string& env() const { return _env; }
    const std::string& langage() const { return _langage; }

private:
    bool _isAppStore = true;
    bool _isRelease = true;
    bool _isDebug = false;
    bool _isSimulator = false;
    std::string _env = "QA";
    std::string _langage = "FR";
};

} // namespace app
