#pragma once

#include <string>

#include "core/timeline_manager.h"

namespace frelbix {

class Driver;
class Monkey;

// Prints a game as it goes: each action and each phase. It leaves the last frame in soak.png.
class Trace {
public:
    Trace(Driver& driver, Monkey& monkey, const std::string& drawing);
    ~Trace();

private:
    void FollowScene();

    Driver& driver;
    Ref<TimelineManager> timeline;
    Subscription phases;
};

}  // namespace frelbix
