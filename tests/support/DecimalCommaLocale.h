#pragma once
// Switches the process's C locale to one with a decimal comma (fr_FR.UTF-8,
// which scripts/install-deps.sh makes) while alive, as GTK's set-up would,
// and restores the locale before. Tests that need it skip when the machine
// has no such locale:
//     DecimalCommaLocale locale;
//     if (!locale.active()) GTEST_SKIP() << DecimalCommaLocale::kMissing;
#include <clocale>
#include <string>

namespace testsupport {

class DecimalCommaLocale {
public:
    static constexpr const char* kMissing =
        "no decimal-comma locale on this machine (fr_FR.UTF-8): scripts/install-deps.sh makes it";

    DecimalCommaLocale() : _before(std::setlocale(LC_ALL, nullptr)) {
        for (const char* name : {"fr_FR.UTF-8", "fr_FR.utf8", "de_DE.UTF-8", "de_DE.utf8"}) {
            if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point == std::string(",")) {
                _active = true;
                return;
            }
        }
        std::setlocale(LC_ALL, _before.c_str());
    }
    ~DecimalCommaLocale() { std::setlocale(LC_ALL, _before.c_str()); }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

    bool active() const { return _active; }

private:
    std::string _before;
    bool _active = false;
};

} // namespace testsupport
