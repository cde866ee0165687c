#pragma once
#include "supportlib/utils/types/BaseType.h"

#include <array>
#include <string_view>

namespace supportlib {

namespace detail {
// A typed value that is valid exactly for the listed texts.
template <class Derived>
class OneOf : public BaseType {
public:
    using BaseType::BaseType;
    bool isValid() const override {
        for (std::string_view v : Derived::VALUES)
            if (value() == v) return true;
        return false;
    }
};
} // namespace detail

class EditeurType : public detail::OneOf<EditeurType> {
public:
    static constexpr const char* CORVANE = "CORVANE";
    static constexpr const char* VERBEL = "VERBEL";
    using OneOf::OneOf;
    static constexpr std::array<std::string_view, 2> VALUES{CORVANE, VERBEL};
};

class DeviceType : public detail::OneOf<DeviceType> {
public:
    static constexpr const char* TABLET = "TABLET";
    static constexpr const char* PHONE = "PHONE";
    using OneOf::OneOf;
    static constexpr std::array<std::string_view, 2> VALUES{TABLET, PHONE};
};

class OsType : public detail::OneOf<OsType> {
public:
    static constexpr const char* ANDROID = "AND";
    static constexpr const char* IOS = "IOS";
    using OneOf::OneOf;
    static constexpr std::array<std::string_view, 2> VALUES{ANDROID, IOS};
};

class MarketType : public detail::OneOf<MarketType> {
public:
    static constexpr const char* APPLE_APP_STORE = "apple";
    static constexpr const char* GOOGLE_PLAY = "google";
    static constexpr const char* AMAZON = "amazon";
    using OneOf::OneOf;
    static constexpr std::array<std::string_view, 3> VALUES{APPLE_APP_STORE, GOOGLE_PLAY, AMAZON};
};

class PurchaseVersionType : public detail::OneOf<PurchaseVersionType> {
public:
    static constexpr const char* FULL = "FULL";
    using OneOf::OneOf;
    static constexpr std::array<std::string_view, 1> VALUES{FULL};
};

} // namespace supportlib
