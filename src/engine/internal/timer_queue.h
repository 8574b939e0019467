#pragma once

#include <vector>

#include "engine/guard.h"
#include "engine/internal/frame_clock.h"
#include "engine/internal/wakeful.h"

namespace frelbix {

// On one of the clock's two lines.
class TimerQueue : public Wakeful {
public:
    TimerQueue(Wakefuls& parts, bool onRealTime) : Wakeful(parts), onRealTime(onRealTime) {}

    void Add(Deadline deadline, Callback callback);
    // Tells whether any fired.
    bool FireDue(double now, std::uint64_t frame);
    void Clear();
    // When the first of them is due; kNever for none.
    double Earliest() const { return earliest; }

    bool IsAwake() const override { return false; }
    Due NextDue() const override { return onRealTime ? Due{.realTime = Earliest()} : Due{.gameTime = Earliest()}; }

private:
    struct Entry {
        Deadline deadline;
        Callback callback;
    };

    // In the order they were set, which is the order in which those due together fire.
    std::vector<Entry> timers;
    // Kept up as timers come and go, so that a frame in which none is due looks at none of them.
    double earliest = kNever;
    bool onRealTime;
};

}  // namespace frelbix
