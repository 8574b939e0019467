/*
 * Converts through a bit buffer: input is shifted in at the low end, and output is taken from the
 * top of the `pending` bits. Used bits stay above them until they leave the 32-bit word; the
 * modulo or the cast cuts them off.
 */
#include "core/base64.h"

#include <fmt/format.h>

#include "core/text_parse.h"

namespace frelbix::Base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr std::size_t kGroupLength = 4;

}  // namespace

std::string Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int pending = 0;
    for (const std::uint8_t byte : bytes) {
        bits = bits << kByteBits | byte;
        pending += kByteBits;
        while (pending >= kDigitBits) text += kAlphabet[(bits >> (pending -= kDigitBits)) % kAlphabet.size()];
    }
    // One spare byte leaves 2 bits, two leave 4, filled up with zeros: 0x4D alone gives "TQ==".
    if (pending > 0) text += kAlphabet[(bits << (kDigitBits - pending)) % kAlphabet.size()];
    while (text.size() % kGroupLength != 0) text += '=';
    return text;
}

std::vector<std::uint8_t> Decode(std::string_view text) {
    // For empty text npos + 1 wraps to 0, so the result is empty.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    if (text.size() % kGroupLength != 0 || text.size() - digits.size() > 2 ||
        digits.find_first_not_of(kAlphabet) != std::string_view::npos) {
        throw ParseError(fmt::format("\"{}\" is not Base64", text));
    }
    std::vector<std::uint8_t> bytes;
    std::uint32_t bits = 0;
    int pending = 0;
    for (const char digit : digits) {
        bits = bits << kDigitBits | static_cast<std::uint32_t>(kAlphabet.find(digit));
        pending += kDigitBits;
        // "TQ==" brings 12 bits: one byte, and 4 fill bits that are dropped.
        if (pending >= kByteBits) bytes.push_back(static_cast<std::uint8_t>(bits >> (pending -= kByteBits)));
    }
    return bytes;
}

}  // namespace frelbix::Base64
