/*
 * Cuts text into views and turns pieces into numbers. The views own nothing, so the text must
 * outlive them. The number readers build on each other: TryParseInt does the reading, ParseInt
 * turns its empty result into an exception, and ParseInt16 adds a range check.
 */
#include "core/text_parse.h"

#include <fmt/format.h>

#include <charconv>
#include <utility>

namespace frelbix {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // Each round drops the piece and its separator, so "a,,b" gives "a", "" and "b". What is left
    // at the end is the last piece, even if empty.
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitNonEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::optional<int> TryParseInt(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes a minus but no plus, so a plus is dropped here. "+-5" keeps its plus
    // and is refused; otherwise it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const char* end = text.data() + text.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // A number too big for int sets the error; "12a" stops before the end.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

int ParseInt(std::string_view text) {
    const std::optional<int> value = TryParseInt(text);
    if (!value) throw ParseError(fmt::format("\"{}\" is not a whole number", text));
    return *value;
}

std::int16_t ParseInt16(std::string_view text) {
    const int value = ParseInt(text);
    if (!std::in_range<std::int16_t>(value)) throw ParseError(fmt::format("{} does not fit in 16 bits", value));
    return static_cast<std::int16_t>(value);
}

}  // namespace frelbix
