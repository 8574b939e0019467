// Walking UTF-8 text by character. Positions are byte offsets.
#pragma once

#include <string_view>

namespace frelbix::Utf8 {

// These two stop at the ends of the text.
std::size_t Next(std::string_view text, std::size_t position);
std::size_t Previous(std::string_view text, std::size_t position);

std::size_t Length(std::string_view text);
char32_t CharacterAt(std::string_view text, std::size_t position);

}  // namespace frelbix::Utf8
