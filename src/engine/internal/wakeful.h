// Whatever part of the engine may give a step something to do says so itself, and when it next will: the window asks
// all of them before it lets the world stand still, and a part made without answering cannot be made at all.
#pragma once

#include <vector>

#include "engine/internal/frame_clock.h"

namespace frelbix {

class Wakeful;
using Wakefuls = std::vector<const Wakeful*>;

class Wakeful {
public:
    // On the clock's own lines: game time, which stands still at a scale of 0, and real time.
    struct Due {
        double gameTime = kNever;
        double realTime = kNever;
    };

    Wakeful(const Wakeful&) = delete;
    Wakeful& operator=(const Wakeful&) = delete;

    // Whether the next step has anything of its own to do, however soon it comes.
    virtual bool IsAwake() const = 0;
    // When something of its own next comes due, if it is not awake before.
    virtual Due NextDue() const { return {}; }

protected:
    // Joins the runtime's parts, which last as long as it does.
    explicit Wakeful(Wakefuls& parts) { parts.push_back(this); }
    ~Wakeful() = default;
};

}  // namespace frelbix
