// The colours and type of the house style.
#pragma once

#include "engine/draw/text.h"

namespace frelbix::Kit {

inline constexpr Color kInk = Color::Hex(0x6b3d16);      // text on cream
inline constexpr Color kSoftInk = Color::Hex(0xa8793f);  // captions on cream
inline constexpr Color kNavy = Color::Hex(0x1d2559);
inline constexpr Color kGold = Color::Hex(0xffd83d);
inline constexpr Color kShade = Color::Hex(0x120c33, 0.68f);

// The palettes of buttons, ribbons and badges. A screen's main button is green.
enum class Hue { Green, Blue, Orange, Red, Purple, Pink, Yellow, Grey };

// "ui/button" in green is "ui/button@green".
Picture InHue(std::string_view picture, Hue hue);
// The hue's darkest tone, for the outline of white text on it.
Color DarkTone(Hue hue);

struct TextStyle {
    float size = 32;
    Color color = kInk;
    Align align = Align::Center;
    float outlineWidth = 0;
    Color outlineColor = kNavy;
};

// White with a dark outline: readable on anything.
constexpr TextStyle Outlined(float size, Color outline = kNavy) {
    return {size, kWhite, Align::Center, size / 11, outline};
}

}  // namespace frelbix::Kit
