/*
 * Reads colour text strictly: a wrong length, prefix or digit gives no colour.
 */
#include "platform/color.h"

#include <charconv>

namespace frelbix {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // In "#ff000080" the low byte is alpha, 128 / 255, and the shift leaves ff0000.
    return text.size() == 7 ? Hex(value) : Hex(value >> 8, float(value & 0xff) / 255);
}

}  // namespace frelbix
