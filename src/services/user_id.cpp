/*
 * Turns an id given as JSON into the text that is stored, and checks its length.
 */
#include "services/user_id.h"

#include "services/records/record_json.h"

namespace frelbix {

std::optional<std::string> UserIdIn(const Json& given) {
    if (!given.is_string() && !given.is_number_integer()) return std::nullopt;
    // An integer prints without quotes, so 42 becomes "42"; a text such as "007" keeps its zeros.
    std::string id = given.is_string() ? given.get<std::string>() : given.dump();
    if (!IsUsableUserId(id)) return std::nullopt;
    return id;
}

bool IsUsableUserId(std::string_view id) {
    // The limit itself is allowed: 128 characters pass, 129 do not.
    return id.size() <= kLongestUserId;
}

}  // namespace frelbix
