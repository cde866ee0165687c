/*
 * Hands out one immutable settings object, built on first use, and keeps an initialisation flag.
 */
#include "app/configuration/AppConfig.h"

namespace app {

const AppConfigValues& AppConfig::values() {
    static const AppConfigValues values;
    return values;
}

void AppConfig::init(const platform::ObjectPtr& owner) {
    (void)owner;
    if (!_initialised) _initialised = true;
}

} // namespace app
