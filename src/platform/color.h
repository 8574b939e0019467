/*
 * A plain colour value with constexpr building, tinting and blending. Results are not clamped, so
 * channels can leave the range if the inputs do.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace frelbix {

// Straight (not premultiplied) sRGB, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // 0xff8000 gives 1, 128 / 255 and 0; bits above the low 24 are ignored.
        return {float(rgb >> 16 & 0xff) / 255, float(rgb >> 8 & 0xff) / 255, float(rgb & 0xff) / 255, alpha};
    }
    // Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Tints channel by channel, alpha included, so white changes nothing.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

// A t of 0 gives `from` and 1 gives `to`.
constexpr Color Mix(const Color& from, const Color& to, float t) {
    const auto mix = [t](float a, float b) { return a * (1 - t) + b * t; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace frelbix
