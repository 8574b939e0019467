/*
 * Builds a fresh BoardSnapshot on each call and lets HasMove judge it.
 */
#include "turn/swap_able_manager.h"

#include "turn/possible_moves.h"

namespace frelbix {

bool SwapAbleManager::CheckRemoveAble() {
    BoardSnapshot board;
    return HasMove(board);
}

}  // namespace frelbix
