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

// In one pass: replacing in place moved the rest of the text once for every break.
std::string WithLineBreaks(std::string text) {
    constexpr std::string_view kLineBreak = R"(\\n)";
    std::size_t kept = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool isBreak = std::string_view(text).substr(at).starts_with(kLineBreak);
        text[kept++] = isBreak ? '\n' : text[at];
        if (isBreak) at += kLineBreak.size() - 1;
    }
    text.resize(kept);
    return text;
}

}  // namespace frelbix
