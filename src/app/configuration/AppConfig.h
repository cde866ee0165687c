#pragma once
#include "app/configuration/AppConfigValues.h"
#include "platform/core/values/Object.h"

#include <string>

namespace app {

// The build settings' facade. Static members only.
class AppConfig {
public:
    AppConfig() = delete;

    // Created at the first read.
    static const AppConfigValues& values();
    // Records that it ran; later calls do nothing.
    static void init(const platform::ObjectPtr& owner);
    static bool initialised() { return _initialised; }
    // Developer hooks with no effect in this build.
    static void inspect(const platform::ObjectPtr& object) { (void)object; }
    static void log(const platform::ObjectPtr& object, const std::string& text) {
        (void)object;
        (void)text;
    }

private:
    static inline bool _initialised = false;
};

} // namespace app
