#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <string_view>

namespace frelbix::Log {
namespace {

constexpr std::size_t kHistoryLength = 500;

struct State {
    State() { printer.set_pattern("%T.%e %^%l%$ %v"); }

    spdlog::logger printer{"frelbix", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::deque<Line> history;
    std::size_t lineCount = 0;
    std::size_t errorCount = 0;
};

State& TheLog() {
    static State state;
    return state;
}

// The length of the well-formed UTF-8 character at `at`, or 0 for a byte that starts none.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) -> unsigned { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(at);
    if (lead < 0x80) return 1;
    const std::size_t length = lead < 0xc2 ? 0 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : lead < 0xf5 ? 4 : 0;
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t i = at + 1; i < at + length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
    }
    // Overlong forms, surrogates and values past the last character.
    const unsigned second = byte(at + 1);
    const bool isOutOfRange = (lead == 0xe0 && second < 0xa0) || (lead == 0xed && second >= 0xa0) ||
                              (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second >= 0x90);
    return isOutOfRange ? 0 : length;
}

// Control characters of either range: 0 to 31 and 127 take one byte, 128 to 159 two.
bool IsControl(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead < 0x20 || lead == 0x7f;
    return character.size() == 2 && lead == 0xc2 && static_cast<unsigned char>(character[1]) < 0xa0;
}

void AppendEscaped(std::string_view character, std::string& to) {
    switch (character[0]) {
        case '\n': to += "\\n"; return;
        case '\r': to += "\\r"; return;
        case '\t': to += "\\t"; return;
    }
    const auto last = static_cast<unsigned char>(character.back());
    to += character.size() == 2 ? fmt::format("\\u{:04x}", last) : fmt::format("\\x{:02x}", last);
}

// Lines hold texts from outside: a newline in one would forge a line of its own, an escape would reach the terminal,
// and either would go with the history wherever it is sent. Such characters, and bytes that are no UTF-8, are
// written as escapes.
std::string Printable(std::string_view text) {
    std::string printable;
    printable.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CharacterLength(text, at);
        const std::string_view character = text.substr(at, std::max<std::size_t>(length, 1));
        if (length == 0 || IsControl(character)) {
            AppendEscaped(character, printable);
        } else {
            printable += character;
        }
        at += character.size();
    }
    return printable;
}

spdlog::level::level_enum PrinterLevel(Level level) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels[static_cast<int>(level)];
}

}  // namespace

void Write(Level level, std::string text) {
    text = Printable(text);
    State& log = TheLog();
    log.printer.log(PrinterLevel(level), spdlog::string_view_t(text));
    ++log.lineCount;
    if (level == Level::Error) ++log.errorCount;
    if (log.history.size() == kHistoryLength) log.history.pop_front();
    log.history.push_back({level, std::move(text)});
}

const std::deque<Line>& History() {
    return TheLog().history;
}

std::size_t LineCount() {
    return TheLog().lineCount;
}

std::size_t ErrorCount() {
    return TheLog().errorCount;
}

void Reset() {
    TheLog().history.clear();
    TheLog().lineCount = TheLog().errorCount = 0;
}

void SetPrintLevel(Level level) {
    TheLog().printer.set_level(PrinterLevel(level));
}

}  // namespace frelbix::Log
