/*
 * Scores moves on the board as it stands before any of them is made. A move gets a strength from
 * its kind, and a worth that sums, over the cells it clears, what the block, the floor and the
 * neighbours count for. ChooseMove compares strength first and worth only among equals, and leaves
 * what is still even to chance.
 */
#include "drive/move_choice.h"

#include <algorithm>

#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/tile_object.h"
#include "goals/goal_manager.h"
#include "level/game_manager.h"
#include "match/match_search.h"

namespace frelbix {
namespace {

constexpr int kPairStrength = 10;

// What each thing that a match touches is worth.
constexpr int kInTheWay = 1;
constexpr int kGoalColor = 1;
constexpr int kGoal = 3;
constexpr int kSpecialFired = 4;
constexpr int kNextPogoStep = 8;
constexpr int kWildFired = 100;

int StrengthOf(const Move& move) {
    if (move.kind == Move::Kind::SpecialPair) return kPairStrength;
    // A match that makes nothing scores 0. Ranks have to stay below 9, or 1 + rank would reach the
    // 10 of a special pair.
    return move.makes ? 1 + RankOf(*move.makes) : 0;
}

template <class Test>
bool IsOpenGoal(Test test) {
    const Ref<GoalManager> goals = GoalManager::Instance();
    for (std::size_t slot = 0; slot < goals->ShownSlots().size(); ++slot) {
        const auto& kind = goals->slots[slot].kind;
        if (goals->colCount[slot] > 0 && kind && test(*kind)) return true;
    }
    return false;
}

int WorthOfHit(ObstacleType obstacle) {
    const bool isGoal = IsOpenGoal([&](const ObjectType& goal) { return goal.obstacleType == obstacle; });
    return isGoal ? kGoal : kInTheWay;
}

// The first test that holds decides alone: a special block that is roped counts as a hit on the
// rope, not as kSpecialFired.
int WorthOfBlock(const HexaObject& block) {
    if (block.IsRoped()) return WorthOfHit(ObstacleType::Tick);
    if (block.IsBubble()) return WorthOfHit(ObstacleType::Bubble);
    if (block.Obstacle() != ObstacleType::None) return WorthOfHit(block.Obstacle());
    if (IsSpecial(block.Type())) return kSpecialFired;
    const auto wantsColor = [&](const ObjectType& goal) {
        return goal.blockType == BlockType::Normal && goal.colorType == block.Color();
    };
    return IsOpenGoal(wantsColor) ? kGoalColor : 0;
}

int WorthOfFloor(DataPos cell, ColorType color) {
    const Ref<TileObject> tile = TileAt(cell);
    const Ref<GameManager> game = GameManager::Instance();
    const bool isCleared = IsSandTile(tile->Type()) || TileColor(tile->Type()) == color;
    if (!isCleared) return 0;
    const bool isBesideStick = game->pogoObject && SideTowards(game->pogoObject->Cell(), cell) >= 0;
    return isBesideStick ? kNextPogoStep : kGoal;
}

// A neighbour that touches two cleared cells counts twice, as each cell asks for itself.
int WorthOfNeighbours(DataPos cell) {
    int worth = 0;
    for (const PositionType direction : kSideDirections) {
        const Ref<HexaObject> block = BlockAt(cell.Step(direction));
        if (!block || IsPogoStick(block->Obstacle())) continue;
        if (IsBubbleFish(block->Obstacle())) {
            worth += WorthOfHit(ObstacleType::Bubble);
        } else if (block->IsSlime() || block->IsGrass() || block->Color() == ColorType::None) {
            worth += WorthOfHit(block->Obstacle());
        }
    }
    return worth;
}

int WorthOf(const Move& move) {
    if (move.kind == Move::Kind::Wild) return kWildFired;
    int worth = 0;
    for (const DataPos cell : move.cleared) {
        // The swap has not happened yet, so its two cells must look at each other's block: for a
        // swap from (2, 3) to (3, 3), the block cleared at (3, 3) is read from (2, 3).
        const DataPos cameFrom = cell == move.to ? move.from : cell == move.from ? move.to : cell;
        const HexaObject& block = *BlockAt(cameFrom);
        worth += WorthOfBlock(block) + WorthOfFloor(cell, block.Color()) + WorthOfNeighbours(cell);
    }
    return worth;
}

}  // namespace

Move ChooseMove(std::vector<Move> moves, Random& tieBreak) {
    // The maximum is the first of equals, so without the shuffle the order of the list would
    // settle ties. Pairs compare by their first part: (2, 0) beats (1, 50).
    tieBreak.Shuffle(moves);
    return std::ranges::max(moves, {}, [](const Move& move) { return std::pair(StrengthOf(move), WorthOf(move)); });
}

}  // namespace frelbix
