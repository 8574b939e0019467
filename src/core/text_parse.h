// Taking apart the separator-joined texts of levels, options and preferences. The pieces are views into the text.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace frelbix {

class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Keeps empty pieces, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::vector<std::string_view> SplitNonEmpty(std::string_view text, char separator);

// The reverse of Split: what `write` makes of each item, with the separator between them.
template <class Items, class Write>
std::string Join(const Items& items, char separator, Write write) {
    std::string text;
    for (const auto& item : items) text.append(write(item)).push_back(separator);
    if (!text.empty()) text.pop_back();
    return text;
}

std::string_view Trim(std::string_view text);

// A decimal integer with an optional sign, and nothing around it but white space.
std::optional<int> TryParseInt(std::string_view text);
// These throw ParseError instead.
int ParseInt(std::string_view text);
std::int16_t ParseInt16(std::string_view text);

}  // namespace frelbix
