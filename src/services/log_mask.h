// The user id is the client's only credential, and testers post the log to a chat. So ids never reach the log.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace frelbix {

// False for the empty text and for the two words that stand for "no id".
bool IsRealId(std::string_view id);

std::string_view MaskedId(std::string_view id);

// The start of a server's reply, without the values of its id keys and without any of `knownIds`.
// The reply need not be valid JSON.
std::string MaskedReply(std::string_view reply, std::initializer_list<std::string_view> knownIds);

}  // namespace frelbix
