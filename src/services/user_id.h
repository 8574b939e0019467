// The id that the game server gives the player. It is stored, and sent with every request from then on.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace frelbix {

// Far longer than any id that a server hands out, and short enough to go with every request.
constexpr std::size_t kLongestUserId = 128;

// The id as stored: a text as it is, an integer in its digits. None for anything else, and for one longer than the
// above: a number with a fraction or an exponent would be stored rounded, and a longer text sent with every request.
std::optional<std::string> UserIdIn(const nlohmann::ordered_json& given);

bool IsUsableUserId(std::string_view id);

}  // namespace frelbix
