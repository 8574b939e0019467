#pragma once

#include <chrono>

namespace frelbix {

// The date and time of day. Game time is the engine's business; this is for daily rewards and time stamps.
class Clock {
public:
    struct Reading {
        std::chrono::sys_time<std::chrono::milliseconds> utc;
        std::chrono::seconds localOffset{0};

        std::chrono::year_month_day LocalDate() const {
            return std::chrono::floor<std::chrono::days>(utc + localOffset);
        }
    };

    virtual ~Clock() = default;
    virtual Reading Now() const = 0;
};

}  // namespace frelbix
