#include "services/log_mask.h"

#include <algorithm>
#include <vector>

#include "core/game_constant.h"
#include "services/records/record_json.h"

namespace frelbix {
namespace {

constexpr std::string_view kMask = "***";
constexpr std::string_view kIdKeys[] = {"vs_uid", "ad_id", "device_id"};
constexpr std::size_t kLongestReply = 2000;
// A shorter id would be found in every other number.
constexpr std::size_t kShortestRecognisableId = 4;

using Ids = std::vector<std::string>;

bool IsIdKey(std::string_view key) {
    return std::ranges::find(kIdKeys, key) != std::end(kIdKeys);
}

// A real reply names one or two. Each is searched for in every text that is printed, so a reply may not choose how
// many.
constexpr std::size_t kMostIdsOfAReply = 16;

// The values of the id keys anywhere in a reply: a login reply brings the new id, and may repeat it in any text.
void CollectIds(const Json& value, Ids& ids, std::size_t most) {
    if (!value.is_structured()) return;
    for (auto member = value.begin(); member != value.end() && ids.size() < most; ++member) {
        if (value.is_object() && IsIdKey(member.key()) && member.value().is_primitive()) {
            std::string id = member.value().is_string() ? member.value().get<std::string>() : member.value().dump();
            if (std::ranges::find(ids, id) == ids.end()) ids.push_back(std::move(id));
        }
        CollectIds(member.value(), ids, most);
    }
}

void MaskEvery(std::string_view id, std::string& text) {
    if (!IsRealId(id) || id.size() < kShortestRecognisableId) return;
    for (std::size_t at = text.find(id); at != text.npos; at = text.find(id, at + kMask.size())) {
        text.replace(at, id.size(), kMask);
    }
}

std::string WithoutIds(std::string text, const Ids& ids) {
    for (const std::string_view id : ids) MaskEvery(id, text);
    return text;
}

// Prints a parsed reply, masking by what its keys and texts are, however the text escaped them. It stops soon after
// the longest that is logged, since a reply may be long.
class MaskedPrinter {
public:
    explicit MaskedPrinter(const Ids& ids) : ids(ids) {}

    void Print(const Json& value, bool isId = false) {
        if (value.is_object()) return PrintAll('{', value, '}');
        if (value.is_array()) return PrintAll('[', value, ']');
        if (isId) {
            text += value.is_string() ? fmt::format("\"{}\"", kMask) : std::string(kMask);
        } else {
            text += value.is_string() ? PrintJson(WithoutIds(value.get<std::string>(), ids)) : PrintJson(value);
        }
    }

    std::string text;

private:
    void PrintAll(char open, const Json& container, char close) {
        text += open;
        for (auto member = container.begin(); member != container.end() && text.size() <= kLongestReply; ++member) {
            if (member != container.begin()) text += ',';
            if (container.is_object()) {
                text += PrintJson(WithoutIds(member.key(), ids)) + ':';
                Print(member.value(), IsIdKey(member.key()));
            } else {
                Print(member.value());
            }
        }
        text += close;
    }

    const Ids& ids;
};

// For a reply that is no JSON: only its unescaped start, since an escape can hide a key or an id from the search.
std::string MaskedText(std::string_view reply, Ids ids) {
    const std::size_t shown = std::min({reply.find('\\'), reply.size(), kLongestReply});
    std::string text(reply.substr(0, shown));
    for (const std::string_view name : kIdKeys) {
        const std::string key = fmt::format("\"{}\"", name);
        for (std::size_t at = text.find(key); at != text.npos; at = text.find(key, at + key.size())) {
            std::size_t first = text.find_first_not_of(": \t\r\n", at + key.size());
            if (first == text.npos) break;
            const bool isQuoted = text[first] == '"';
            if (isQuoted) ++first;
            const std::size_t end = std::min(text.find_first_of(isQuoted ? "\"" : ",}", first), text.size());
            ids.push_back(text.substr(first, end - first));
            text.replace(first, end - first, kMask);
        }
    }
    return WithoutIds(std::move(text), ids) + (shown < reply.size() ? "..." : "");
}

}  // namespace

bool IsRealId(std::string_view id) {
    return !id.empty() && id != GameConstant::EMPTY_VS_UID && id != GameConstant::OFF_VS_UID;
}

std::string_view MaskedId(std::string_view id) {
    return IsRealId(id) ? kMask : id;
}

std::string MaskedReply(std::string_view reply, const Json& parsed, std::initializer_list<std::string_view> knownIds) {
    Ids ids(knownIds.begin(), knownIds.end());
    if (parsed.is_discarded()) return MaskedText(reply, std::move(ids));
    CollectIds(parsed, ids, ids.size() + kMostIdsOfAReply);
    MaskedPrinter printer(ids);
    printer.Print(parsed);
    // A number that happens to be an id is found only in the print.
    std::string text = WithoutIds(std::move(printer.text), ids);
    if (text.size() <= kLongestReply) return text;
    text.resize(kLongestReply);
    return text + "...";
}

std::string MaskedReply(std::string_view reply, std::initializer_list<std::string_view> knownIds) {
    return MaskedReply(reply, ParseJson(reply), knownIds);
}

}  // namespace frelbix
