#pragma once

#include <vector>

#include "engine/guard.h"
#include "engine/internal/frame_clock.h"

namespace frelbix {

class TimerQueue {
public:
    void Add(Deadline deadline, Callback callback) { timers.push_back({deadline, std::move(callback)}); }
    // Tells whether any fired.
    bool FireDue(double now, std::uint64_t frame);
    void Clear() { timers.clear(); }
    // When the first of them is due; kNever for none.
    double Earliest() const;

private:
    struct Entry {
        Deadline deadline;
        Callback callback;
    };

    std::vector<Entry> timers;
};

}  // namespace frelbix
