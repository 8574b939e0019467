/*
 * Gives the system's wall-clock time together with the local offset from UTC.
 */
#pragma once

#include <ctime>

#include "platform/clock.h"

namespace frelbix {

class SystemClock : public Clock {
public:
    Reading Now() const override {
        const auto now = std::chrono::system_clock::now();
        const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&seconds, &local);
        // The offset is the one in force at that moment, daylight saving included.
        return {std::chrono::floor<std::chrono::milliseconds>(now), std::chrono::seconds(local.tm_gmtoff)};
    }
};

}  // namespace frelbix
