// The log goes to standard error. An error line always means a fault, in the program or in what it was given:
// tests and the driver count them. Lines carry texts from outside, so control characters and bytes that are no UTF-8
// are written as escapes, such as \n and \x1b: a line stays one line, and tells the terminal nothing.
#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <deque>
#include <string>

namespace frelbix::Log {

enum class Level { Info, Warning, Error };

struct Line {
    Level level;
    std::string text;
};

void Write(Level level, std::string text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// The newest lines, oldest first.
const std::deque<Line>& History();
std::size_t LineCount();
std::size_t ErrorCount();

// Forgets the history and the counts.
void Reset();

// Lines below this level are kept in the history but not printed.
void SetPrintLevel(Level level);

}  // namespace frelbix::Log
