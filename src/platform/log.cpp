#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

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

spdlog::level::level_enum PrinterLevel(Level level) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels[static_cast<int>(level)];
}

}  // namespace

void Write(Level level, std::string text) {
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
