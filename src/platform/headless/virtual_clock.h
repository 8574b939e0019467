#pragma once

#include "platform/clock.h"

namespace frelbix {

// A date and time that move only when they are told to.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(Reading start) : start(start) {}

    void Advance(std::chrono::duration<double> time) { passed += time; }
    void Set(Reading now) { *this = VirtualClock(now); }

    Reading Now() const override {
        return {start.utc + std::chrono::round<std::chrono::milliseconds>(passed), start.localOffset};
    }

private:
    Reading start;
    std::chrono::duration<double> passed{0};
};

}  // namespace frelbix
