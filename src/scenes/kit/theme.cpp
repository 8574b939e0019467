/*
 * Turns a hue into a picture name or an outline colour by using its enum value as an index into
 * one table, so a new Hue needs an entry at the same position in kPalettes.
 */
#include "scenes/kit/theme.h"

namespace frelbix::Kit {
namespace {

struct Palette {
    const char* name;
    Color darkTone;
};

// In the order of Hue.
constexpr Palette kPalettes[] = {
    {"green", Color::Hex(0x14692a)},  {"blue", Color::Hex(0x134a9c)},   {"orange", Color::Hex(0x9c4706)},
    {"red", Color::Hex(0x8f1226)},    {"purple", Color::Hex(0x4c2094)}, {"pink", Color::Hex(0xa32e70)},
    {"yellow", Color::Hex(0x8a6200)}, {"grey", Color::Hex(0x596275)},
};

}  // namespace

Picture InHue(std::string_view picture, Hue hue) {
    return std::string(picture) + '@' + kPalettes[static_cast<int>(hue)].name;
}

Color DarkTone(Hue hue) {
    return kPalettes[static_cast<int>(hue)].darkTone;
}

}  // namespace frelbix::Kit
