#include "services/log_mask.h"

#include <algorithm>

#include "core/game_constant.h"

namespace frelbix {
namespace {

constexpr std::string_view kMask = "***";
constexpr std::string_view kIdKeys[] = {"\"vs_uid\"", "\"ad_id\"", "\"device_id\""};
constexpr std::size_t kLongestReply = 2000;
// A shorter id would be found in every other number.
constexpr std::size_t kShortestRecognisableId = 4;

void MaskValuesOf(std::string_view key, std::string& text) {
    for (std::size_t at = text.find(key); at != text.npos; at = text.find(key, at + key.size())) {
        std::size_t first = text.find_first_not_of(": \t\r\n", at + key.size());
        if (first == text.npos) return;
        const bool isQuoted = text[first] == '"';
        if (isQuoted) ++first;
        text.replace(first, text.find_first_of(isQuoted ? "\"" : ",}", first) - first, kMask);
    }
}

void MaskEvery(std::string_view id, std::string& text) {
    for (std::size_t at = text.find(id); at != text.npos; at = text.find(id, at + kMask.size())) {
        text.replace(at, id.size(), kMask);
    }
}

}  // namespace

bool IsRealId(std::string_view id) {
    return !id.empty() && id != GameConstant::EMPTY_VS_UID && id != GameConstant::OFF_VS_UID;
}

std::string_view MaskedId(std::string_view id) {
    return IsRealId(id) ? kMask : id;
}

std::string MaskedReply(std::string_view reply, std::initializer_list<std::string_view> knownIds) {
    std::string text(reply.substr(0, kLongestReply));
    for (const std::string_view key : kIdKeys) MaskValuesOf(key, text);
    for (const std::string_view id : knownIds) {
        if (IsRealId(id) && id.size() >= kShortestRecognisableId) MaskEvery(id, text);
    }
    return reply.size() > kLongestReply ? text + "..." : text;
}

}  // namespace frelbix
