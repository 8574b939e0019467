// The pixel loops without their wide lanes, for as long as it lasts, so that a test can hold both ways to one result.
#pragma once

#include "platform/desktop/wide_lanes.h"

namespace frelbix {

class PlainLanes {
public:
    explicit PlainLanes(bool on = true) : was(UsesWideLanes()) { UseWideLanes(was && !on); }
    ~PlainLanes() { UseWideLanes(was); }
    PlainLanes(const PlainLanes&) = delete;
    PlainLanes& operator=(const PlainLanes&) = delete;

private:
    bool was;
};

}  // namespace frelbix
