/*
 * Picks one colour at random from those on the board and gathers its removable blocks as targets.
 * The wild block is then queued for deletion and switched off before its show plays towards them.
 */
#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "destruction/destroy_manager.h"
#include "destruction/wild_show.h"
#include "engine/random.h"
#include "level/game_manager.h"

namespace frelbix {
namespace {

// Only the show: whoever asked for it starts the destroy pass.
Routine ShowRainbowEffect(Ref<HexaObject> rainbowBlock, BlockList targets) {
    rainbowBlock->SetDeleteBlock();
    rainbowBlock->SetActive(false);
    DestroyManager::Instance()->_deleteList.push_back(rainbowBlock);
    return PlayWildShow({.cell = rainbowBlock->Cell(), .targets = std::move(targets)});
}

}  // namespace

void GameManager::EffectUFO(Ref<HexaObject> UFOBlock, BlockList* blockList) {
    const BlockList board = BoardBlocksByRow();
    std::vector<ColorType> colors;
    for (const Ref<HexaObject>& block : board) {
        // Each colour is listed once, so nine red blocks and one blue give two entries to pick
        // from, not ten.
        if (block->Color() != ColorType::None) AddUnique(colors, block->Color());
    }
    // Without a coloured block no routine starts, and the caller's list stays unchanged.
    if (colors.empty()) return;

    const BlockList targets = RemovableOfColor(board, Random::Rules().Pick(colors));
    if (blockList) std::ranges::copy(targets, std::back_inserter(*blockList));
    StartRoutine(ShowRainbowEffect(UFOBlock, targets));
}

}  // namespace frelbix
