// A wild block takes every block of one colour: that of the plain block it is swapped with, or, when a destroy pass
// fires it, one that it draws.
#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "destruction/destroy_manager.h"
#include "destruction/points.h"
#include "destruction/wild_show.h"
#include "engine/random.h"
#include "engine/timer.h"
#include "match/match_manager.h"
#include "turn/hint_manager.h"
#include "turn/move_manager.h"

namespace frelbix {
namespace {

// A wild block has no place here, so two of them yield no partner in CheckRainBowMatch.
bool LendsItsColor(Ref<HexaObject> block) {
    return block->Type() == BlockType::Normal || block->Obstacle() == ObstacleType::PocketBall ||
           block->Obstacle() == ObstacleType::RandomBox || (block->Attr().isSpecialBlock && block->IsBubble());
}

void HideBehindSaucer(Ref<HexaObject> wild) {
    wild->SetDeleteBlock();
    wild->SetActive(false);
}

void FinishWildSwap(Ref<HexaObject> partner) {
    const Ref<MatchManager> match = MatchManager::Instance();
    // No bonus for this swap: twelve plain blocks give 20 * 12 = 240 points.
    ScoreUnlessChained(*match->matchList, 0, partner);
    HintManager::Instance()->ResetHintList();
    MoveManager::Instance()->MoveCount();
    DestroyManager::Instance()->DestoryBlocks_re(*match->matchList, {}, true);
    match->allMatched = false;
}

}  // namespace

void MatchManager::CheckRainBowMatch() {
    Ref<HexaObject> wild;
    Ref<HexaObject> partner;
    // The exchange empties the list of changed cells, so every way out of this method leaves it
    // reset.
    for (const DataPos cell : std::exchange(changedPositionList, {})) {
        const Ref<HexaObject> block = BlockAt(cell);
        // An empty cell ends the search with one of the two unset, which counts as a miss below.
        if (!block) break;
        if (block->Type() == BlockType::Rainbow) {
            wild = block;
        } else if (LendsItsColor(block)) {
            partner = block;
        }
    }
    if (!wild || !partner) return MatchMiss();

    DestroyManager::Instance()->DeleteImmediately(wild);
    HideBehindSaucer(wild);
    *matchList = RemovableOfColor(BoardBlocksByRow(), partner->Color());
    allMatched = true;
    rainBowDelay = WildShow::BeamSeconds(*matchList) + WildShow::kSecondsToHit;

    StartRoutine(PlayWildShow({.cell = wild->Cell(), .targets = *matchList, .saucerFliesOff = true}));
    // Runs on its own timer, not at the end of the show, so the delay has to cover the flight of
    // the beams.
    Timer::After(rainBowDelay, [partner] { FinishWildSwap(partner); });
}

float DestroyManager::EffectUFO(Ref<HexaObject> UFOBlock, BlockList& blockList) {
    UFOBlock->InitBlock();
    // It stands there twice by now, and so counts twice for the chain's points.
    _deleteList.push_back(UFOBlock);

    const BlockList board = BoardBlocksByRow();
    std::vector<ColorType> freeColors;
    for (const Ref<HexaObject>& block : board) {
        const ColorType color = block->Color();
        // Colours drawn earlier are in UseColorList and are left out, so wild blocks that share
        // this list take different colours.
        if (color != ColorType::None && !Contains(UseColorList, color)) AddUnique(freeColors, color);
    }
    // With no colour left there is no show and no delay, but the wild block is already on the
    // delete list.
    if (freeColors.empty()) return 0;

    UseColorList.push_back(Random::Rules().Pick(freeColors));
    const BlockList targets = RemovableOfColor(board, UseColorList.back());
    // Appended to the caller's list, so the pass that fired the wild block destroys these too.
    blockList.insert(blockList.end(), targets.begin(), targets.end());
    StartRoutine(ShowRainbowEffect(UFOBlock, targets));
    return WildShow::BeamSeconds(targets) + WildShow::kSecondsToHit;
}

Routine DestroyManager::ShowRainbowEffect(Ref<HexaObject> rainbowBlock, BlockList mainMatchList) {
    // This function is no coroutine itself, so the block is hidden at the call and not when the
    // returned routine runs.
    HideBehindSaucer(rainbowBlock);
    return PlayWildShow({.cell = rainbowBlock->Cell(), .targets = std::move(mainMatchList)});
}

}  // namespace frelbix
