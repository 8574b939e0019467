// The user id is the client's only credential, and testers post the log to a chat. So ids never reach the log.
#pragma once

#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace frelbix {

// False for the empty text and for the two words that stand for "no id".
bool IsRealId(std::string_view id);

std::string_view MaskedId(std::string_view id);

// The start of a server's reply, without the values of its id keys, and without those values or any of `knownIds`
// wherever else they stand. Keys and texts are compared as the reply means them, escapes undone. The reply need not be
// valid JSON: then only its start shows, up to the first escape.
std::string MaskedReply(std::string_view reply, std::initializer_list<std::string_view> knownIds);
// The same for a reply that has been parsed already; `parsed` is discarded if it was no JSON.
std::string MaskedReply(std::string_view reply, const nlohmann::ordered_json& parsed,
                        std::initializer_list<std::string_view> knownIds);

}  // namespace frelbix
