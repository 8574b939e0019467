// A language pack is a JSON array of rows [id, key, text], with one difference from JSON: a cell is taken exactly as
// it stands between its quotes, and no escape is decoded. A line break is written as the three characters \\n.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frelbix {

struct LanguageRow {
    std::string id;  // as printed JSON
    std::string key;
    std::string text;
};

// The usable rows in order, or none when the text is no pack.
std::optional<std::vector<LanguageRow>> ParseLanguagePack(std::string_view pack);

std::string WithLineBreaks(std::string text);

}  // namespace frelbix
