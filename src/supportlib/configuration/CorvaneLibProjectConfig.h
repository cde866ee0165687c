#pragma once
#include "platform/core/display/Stage.h"

#include <optional>
#include <string>

namespace platform {
class Runtime;
}

namespace supportlib {

// This app's set-up of the support library, and what it reads of the
// application id. Static members only.
class CorvaneLibProjectConfig {
public:
    CorvaneLibProjectConfig() = delete;

    // The gate's hold time, in seconds.
    static constexpr double PARENTAL_GATE_DURATION = 2;
    static constexpr const char* BUNDLE = "recit";
    static constexpr const char* BUNDLE_LOCALE = "en_US";

    // Sets the URL library's parameters and the parental gate up. The two
    // are independent: a parameter set the URL library refuses is reported
    // (and its addresses stay closed) while the gate is still set up.
    // Returns whether the URL library took the set.
    // Both are those of `runtime`'s support-library context.
    static bool initCorvaneLib(platform::Runtime& runtime, const platform::StagePtr& stage);

    // The application id of the runtime's device profile, held after the
    // first read.
    static const std::string& appID(const platform::Runtime& runtime);
    // The id cut before its first ".debug".
    static std::string cleanAppID(const platform::Runtime& runtime);
    // The two lower-case letters of "recit" + 3 digits + letters + "."
    // + "complete" or "light" found in the id; held once found.
    static std::optional<std::string> appLocale(const platform::Runtime& runtime);

    // Forgets the held id and language (tests start each case afresh).
    static void forgetHeldValues();

protected:
    static void initUrls(platform::Runtime& runtime);
    static void initParentalGate(platform::Runtime& runtime);

private:
    static inline std::optional<std::string> _appID;
    static inline std::optional<std::string> _appLocale;
};

// The edition language found in an application id, or none.
std::optional<std::string> editionLanguageOf(const std::string& appId);

} // namespace supportlib
