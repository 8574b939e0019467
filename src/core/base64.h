// Standard Base64 (RFC 4648), padded and without line breaks.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace frelbix::Base64 {

std::string Encode(std::span<const std::uint8_t> bytes);
// Throws ParseError.
std::vector<std::uint8_t> Decode(std::string_view text);

}  // namespace frelbix::Base64
