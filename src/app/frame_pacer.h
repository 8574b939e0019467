// How the window loop paces its frames and what it tells the engine's clock. Game time reads the seconds since the
// launch at the start of each frame: the milliseconds before the game is made, and those of the first frame's making,
// count towards the boot screen's wait like any others.
#pragma once

#include <chrono>

namespace frelbix {

class Runtime;

using SteadyClock = std::chrono::steady_clock;

// Holds the loop to the target frame rate.
class FramePacer {
public:
    explicit FramePacer(SteadyClock::time_point start = SteadyClock::now()) : frameStart(start) {}

    // So many seconds after the frame that was stepped last began, where the engine's clock stands.
    SteadyClock::time_point After(double seconds) const;

    // The latest that the next frame may come to step what is due so many seconds after the last step began, if that
    // is before a frame's time; never for nothing due.
    SteadyClock::time_point LatestFor(double dueIn) const;

    // Sleeps until the next frame is due, and not before `earliest`, nor after `latest` unless this one ends later,
    // and tells how long this one lasted.
    double WaitForNextFrame(SteadyClock::time_point earliest = {},
                            SteadyClock::time_point latest = SteadyClock::time_point::max());

private:
    SteadyClock::time_point frameStart;
};

struct FrameWait {
    double seconds;
    bool wasStill;  // with nothing to step meanwhile
};

// When the program was started, as near as the clock can tell: now, less the CPU time that the process has spent. Up to
// the top of `main` that is the loader's linking of some seventy libraries and the static constructors, about 15 ms,
// which run on one thread and wait for little else; the player's launch began before them.
SteadyClock::time_point ProcessStart();

// Moves a clock that has not stepped yet on to the pacer's start, as time in which nothing ran: whatever began to wait
// before the first frame ends as long after the launch as it waits.
void CountTimeSinceLaunch(Runtime& runtime, SteadyClock::time_point launched, SteadyClock::time_point pacerStart);

// Steps the game for the time that the last frame and the wait after it took.
void StepAfter(Runtime& runtime, FrameWait wait);

}  // namespace frelbix
