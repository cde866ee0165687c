/*
 * Fills the settings object from compile-time constants, so member defaults such as "QA" and "FR"
 * have become "APPSTORE" and "en_US" before a caller can read them.
 */
#include "app/configuration/AppConfigValues.h"

namespace app {

namespace build {
// The store build.
constexpr bool IS_APP_STORE = true;
constexpr bool IS_RELEASE = true;
constexpr bool IS_DEBUG = false;
constexpr bool IS_SIMULATOR = false;
constexpr const char* ENV = "APPSTORE";
constexpr const char* LANGAGE = "en_US";
} // namespace build

AppConfigValues::AppConfigValues() {
    _isAppStore = build::IS_APP_STORE;
    _isRelease = build::IS_RELEASE;
    _isDebug = build::IS_DEBUG;
    _isSimulator = build::IS_SIMULATOR;
    _env = build::ENV;
    _langage = build::LANGAGE;
}

} // namespace app
