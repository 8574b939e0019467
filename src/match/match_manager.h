// The match engine. It collects the cells whose block changed, examines them after each swap and refill, and hands
// the blocks to clear and the special blocks to create to the destroy pass. What counts as a match is in shapes.h;
// the swaps of wild and special blocks are defined in destruction/.
#pragma once

#include <vector>

#include "board/block_list.h"
#include "board/data_pos.h"
#include "core/singleton.h"
#include "core/timeline_manager.h"
#include "match/special_match.h"

namespace frelbix {

class MatchManager : public Singleton<MatchManager> {
public:
    // In the order they were added, repeats included. A swap adds the dragged block's new cell first.
    std::vector<DataPos> changedPositionList;
    // One entry for each special effect in flight; the destroy pass waits until there is none.
    std::vector<int> effectSpecialList;
    // The blocks to clear, each once. The pair effects share the list across their waits.
    SharedBlockList matchList = MakeBlockList();
    // Something was found to clear. It is false between checks.
    bool allMatched = false;

    float rainBowDelay = 0;  // how long the wild block's effect plays before the destroy pass
    bool isDoppleRocket = false;

    void AddChangedPosition(DataPos cell) { changedPositionList.push_back(cell); }
    void ResetChangedPosition() { changedPositionList.clear(); }

    // Spends a move and clears the match, or takes the swap back.
    void CheckMatchBySwap();
    // Clears the match, or ends the cascade with CheckMatch_End.
    void CheckMatchByDrop();
    // The same over every removable block.
    void AllMatchCheck();
    // Takes the swap back; no move is spent.
    void MatchMiss();
    // Clears the whole board.
    void AllBlockRemve();

    // Swaps of wild and special blocks.
    void CheckRainBowMatch();
    void CheckSpecial();

protected:
    void OnCreate() override;

private:
    void OnPhase(EventType phase);
    Routine CheckMatchSwapForDelay();
    Routine CheckMatchForDelay();
    void HandOver(const SpecialMatchList& specials, bool isAround);
};

}  // namespace frelbix
