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

    void Add(Deadline deadline, Callback callback) { timers.push_back({deadline, std::move(callback)}); }
    // Tells whether any fired.
    bool FireDue(double now, std::uint64_t frame);
    void Clear() { timers.clear(); }
    // When the first of them is due; kNever for none.
    double Earliest() const;

    bool IsAwake() const override { return false; }
    Due NextDue() const override { return onRealTime ? Due{.realTime = Earliest()} : Due{.gameTime = Earliest()}; }

private:
    struct Entry {
        Deadline deadline;
        Callback callback;
    };

    std::vector<Entry> timers;
    bool onRealTime;
};

}  // namespace frelbix
