#include "services/language_pack.h"

#include "services/records/record_json.h"

namespace frelbix {
namespace {

// Escapes the escapes, so that the JSON parser decodes them back into what the pack's author typed.
std::string WithEscapesProtected(std::string_view pack) {
    std::string json;
    bool afterBackslash = false;
    for (const char character : pack) {
        if (character == '\\' || (afterBackslash && character == '"')) json += '\\';
        json += character;
        afterBackslash = character == '\\' && !afterBackslash;
    }
    return json;
}

}  // namespace

std::optional<std::vector<LanguageRow>> ParseLanguagePack(std::string_view pack) {
    const Json root = ParseJson(WithEscapesProtected(pack));
    if (!root.is_array()) return std::nullopt;
    std::vector<LanguageRow> rows;
    for (const Json& row : root) {
        if (!row.is_array() || row.size() < 3 || !row[1].is_string() || !row[2].is_string()) continue;
        rows.push_back({PrintJson(row[0]), row[1], row[2]});
    }
    return rows;
}

std::string WithLineBreaks(std::string text) {
    constexpr std::string_view kLineBreak = R"(\\n)";
    for (std::size_t at = text.find(kLineBreak); at != text.npos; at = text.find(kLineBreak, at)) {
        text.replace(at, kLineBreak.size(), "\n");
    }
    return text;
}

}  // namespace frelbix
