// The rules for what a level asks of the player.
#include <algorithm>
#include <limits>

#include "core/game_global_data.h"
#include "levels/checked_level.h"

namespace frelbix {
namespace {

// The finale only starts once the first star is reached, so the moves alone must bring its points. These are about
// what a good game brings with each; beside goals the star should come without trying for it.
constexpr int kPointsPerMoveForScore = 5000;
constexpr int kPointsPerMoveBesideGoals = 1000;

constexpr int kGoalSlots = 4;
constexpr int kEndless = std::numeric_limits<int>::max();

bool IsCountable(const ObjectType& kind) {
    using enum HexaObjectDefine::ObstacleType;
    if (kind.blockType == BlockType::Normal) return IsRealColor(kind.colorType);
    if (kind.obstacleType == None) {
        return kind.blockType == BlockType::Rainbow ||
               (IsSpecial(kind.blockType) && kind.colorType == ColorType::Random);
    }
    constexpr ObstacleType kCounted[] = {Lego, PocketBall, Pierrot, TopSpin, Tick, Pack, Cushion, Bubble, Bunny};
    return std::ranges::count(kCounted, kind.obstacleType) > 0;
}

bool CountsTowards(const ObjectType& goal, ColorType color, ObstacleType obstacle,
                   ObstacleLayerType layer = ObstacleLayerType::None) {
    using enum HexaObjectDefine::ObstacleType;
    if (goal.blockType == BlockType::Normal) return color == goal.colorType;
    switch (goal.obstacleType) {
        case Tick: return IsRope(layer);
        case Bubble: return obstacle == Bubble || layer == ObstacleLayerType::Bubble;
        case TopSpin: return obstacle == TopSpin || obstacle == TopSpin_1;
        case Pack: return obstacle == Pack && IsSlime(layer);  // a bear leaves only with its last slime
        default: return obstacle == goal.obstacleType;
    }
}

// A jack can be hit any number of times, and a fish blows bubbles until there are enough.
bool NeverRunsOutOf(const ObjectType& goal, ObstacleType obstacle) {
    if (goal.obstacleType == ObstacleType::Bubble) return IsBubbleFish(obstacle);
    return goal.obstacleType == ObstacleType::Pierrot && obstacle == ObstacleType::Pierrot;
}

// How many the level is sure to offer, so what a random box may hold is left out.
int SupplyOf(const CheckedLevel& level, const ObjectType& goal) {
    if (IsSpecial(goal.blockType)) return kEndless;

    int supply = 0;
    for (const BlockDataObject& block : level.blocks) {
        if (NeverRunsOutOf(goal, block.obstacleType)) return kEndless;
        supply += CountsTowards(goal, block.colorType, block.obstacleType, block.obstacleLayerType);
    }

    const auto counts = [&](const DropObjectType& drop) {
        return CountsTowards(goal, drop.colorType, drop.obstacleType);
    };
    for (int column = 0; column < kVisualColumns; ++column) {
        const bool refills = std::ranges::any_of(level.tiles, [column](const TileDataObject& tile) {
            return tile.isDropStartPoint && tile.Cell().VisualColumn() == column;
        });
        if (!refills) continue;
        for (const auto& [drop, rate] : level.dropTable[column]) {
            if (rate > 0 && counts(drop)) return kEndless;
        }
        if (!level.queuedDrops.empty()) supply += std::ranges::count_if(level.queuedDrops[column], counts);
    }
    return supply;
}

void CheckGoal(CheckedLevel& level, const CollectObject& goal, int number) {
    const ObjectType& kind = goal.collectObjectType;
    if (!IsCountable(kind)) return level.Refuse("goal {} is of a kind that is never counted", number);

    // A ball goal takes its count from the board.
    const int wanted = kind.obstacleType == ObstacleType::PocketBall ? 1 : goal.collectCount;
    const int supply = SupplyOf(level, kind);
    if (wanted < 1) level.Refuse("goal {} asks for nothing", number);
    if (wanted > supply) level.Refuse("goal {} asks for {}, but the level has {}", number, wanted, supply);
}

void CheckGoalCount(CheckedLevel& level, std::string_view mode, int fewest, int most) {
    const int count = std::ssize(level.goals);
    if (count < fewest) level.Refuse("the {} mode needs a goal", mode);
    if (count > most) level.Refuse("the {} mode has room for {} goals, not {}", mode, most, count);
}

bool HasTileToClear(const CheckedLevel& level) {
    return std::ranges::any_of(
        level.tiles, [](TileType type) { return IsColorTile(type) || (IsSandTile(type) && !IsPogoPathTile(type)); },
        &TileDataObject::tileType);
}

}  // namespace

void CheckStars(CheckedLevel& level) {
    const auto& stars = level.starScores;
    if (stars[0] <= 0 || !std::ranges::is_sorted(stars)) level.Refuse("the stars must be above 0 and must not fall");

    const long long pointsPerMove = level.mode == GAME_SCORE ? kPointsPerMoveForScore : kPointsPerMoveBesideGoals;
    if (stars[0] > level.moves * pointsPerMove) {
        level.Refuse("the first star, {}, is out of reach with {} moves", stars[0], level.moves);
    }
}

void CheckGoals(CheckedLevel& level) {
    switch (level.mode) {
        case GAME_SCORE: return CheckGoalCount(level, "score", 0, 0);
        case GAME_POGOSTIC: return CheckGoalCount(level, "pogo", 0, 0);
        case GAME_COLLECT: CheckGoalCount(level, "collect", 1, kGoalSlots); break;
        case GAME_TILE:
            CheckGoalCount(level, "tile", 0, kGoalSlots - 1);
            if (!HasTileToClear(level)) level.Refuse("the tile mode needs sand or a colour tile");
            break;
        default: return level.Refuse("there is no mode {}", level.mode);
    }
    for (int i = 0; i < std::ssize(level.goals); ++i) CheckGoal(level, level.goals[i], i + 1);
}

}  // namespace frelbix
