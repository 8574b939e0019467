#pragma once

#include <chrono>
#include <string>

#include "platform/log.h"

namespace frelbix {

// A stopwatch on the wall clock, for finding out what takes long.
class TimeLogger {
public:
    explicit TimeLogger(std::string message) : message(std::move(message)) {}

    void Log() const {
        Log::Info("[TIME] {} : {}", message, std::chrono::duration<float>(WallClock::now() - start).count());
    }

private:
    using WallClock = std::chrono::steady_clock;

    std::string message;
    WallClock::time_point start = WallClock::now();
};

}  // namespace frelbix
