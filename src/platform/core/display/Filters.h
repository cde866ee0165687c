/*
 * Settings for two display effects as plain values, joined in one variant that compares member by
 * member and is unequal whenever the two sides hold different alternatives.
 */
#pragma once
#include <cstdint>
#include <variant>

namespace platform {

struct GlowFilter {
    std::uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6, blurY = 6;
    double strength = 2;
    bool inner = false;
    bool knockout = false;
    // Doubles compare exactly, so a NaN member makes a filter unequal even to itself.
    bool operator==(const GlowFilter&) const = default;
};

struct BevelFilter {
    double distance = 4;
    double angle = 45;
    std::uint32_t highlightColor = 0xFFFFFF;
    double highlightAlpha = 1;
    std::uint32_t shadowColor = 0x000000;
    double shadowAlpha = 1;
    double blurX = 4, blurY = 4;
    double strength = 1;
    bool operator==(const BevelFilter&) const = default;
};

using Filter = std::variant<GlowFilter, BevelFilter>;

} // namespace platform
