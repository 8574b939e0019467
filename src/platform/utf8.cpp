/*
 * Finds characters by their first bytes, the ones not of the form 10xxxxxx; Next, Previous and
 * Length rest on that test, and CharacterAt takes its span from Next.
 */
#include "platform/utf8.h"

#include <algorithm>

namespace frelbix::Utf8 {
namespace {

bool StartsCharacter(char byte) {
    return (byte & 0xc0) != 0x80;
}

}  // namespace

std::size_t Next(std::string_view text, std::size_t position) {
    if (position >= text.size()) return text.size();
    do ++position;
    while (position < text.size() && !StartsCharacter(text[position]));
    return position;
}

std::size_t Previous(std::string_view text, std::size_t position) {
    if (position == 0) return 0;
    do --position;
    while (position > 0 && !StartsCharacter(text[position]));
    return position;
}

std::size_t Length(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, StartsCharacter));
}

char32_t CharacterAt(std::string_view text, std::size_t position) {
    const std::string_view bytes = text.substr(position, std::min<std::size_t>(Next(text, position) - position, 4));
    // At the end of the text the span is empty and at() throws, so position must lie before it.
    const auto lead = static_cast<unsigned char>(bytes.at(0));
    // The shift drops the length bits: for c3 a9 the mask is 0x7f >> 2 = 0x1f, the lead gives 3,
    // and 3 << 6 | 0x29 is 0xe9.
    char32_t character = bytes.size() == 1 ? lead : lead & (0x7fu >> bytes.size());
    for (const char byte : bytes.substr(1)) character = character << 6 | (byte & 0x3fu);
    return character;
}

}  // namespace frelbix::Utf8
