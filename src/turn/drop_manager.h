// Drives the refill after a destroy pass: every frame it starts whatever can fall into an empty cell, until nothing
// moves any more. The falling itself is each block's own affair. Being the game scene's steady heartbeat, it also
// refreshes the tool bar and opens the popups that wait.
#pragma once

#include "core/singleton.h"

namespace frelbix {

class DropManager : public Singleton<DropManager> {
public:
    void DropStart();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace frelbix
