// Drives the refill after a destroy pass: every frame it starts whatever can fall into an empty cell, until nothing
// moves any more. The falling itself is each block's own affair. Being the game scene's steady heartbeat, it also
// refreshes the tool bar and opens the popups that wait.
#pragma once

#include <utility>
#include <vector>

#include "core/singleton.h"

namespace frelbix {

class HexaObjectMoveController;
class TileObject;

class DropManager : public Singleton<DropManager> {
public:
    void DropStart();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void CheckTileList();
    void PullThroughWarp(Ref<TileObject> exit);

    // Who has gone through which warp in this refill.
    std::vector<std::pair<Ref<HexaObjectMoveController>, int>> warpPassages;
};

}  // namespace frelbix
