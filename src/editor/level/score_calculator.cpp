/*
 * Works out the scores for the three stars of a level from its goals, board and moves. Preset has
 * to run first, because ScoreGoalCalculator reads the board scale and colour count that it stores.
 * Terms gathers two sums over the main level and its sub-levels: goals, which set the bronze
 * score, and board, which counts only towards gold. Silver lies between those two.
 */
#include "editor/level/score_calculator.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/game_global_data.h"

namespace frelbix {
namespace {

using namespace Item;

constexpr int kSmallestMediumBoard = 28;
constexpr int kSmallestLargeBoard = 51;

constexpr int kPlainBlockWeight = 20;
constexpr float kPogoWeight = 1000;
constexpr float kMatchPointsAMove = 60;
constexpr float kDifficultyPointsAMove = 3000;
// Two shares of the cascade points, multiplied out separately in ScoreGoalCalculator.
constexpr float kCascadePointsAMove[] = {130.5f, 168};

// Items that weigh the same, as goals and on the board. In the order in which the board's terms are summed.
struct Category {
    int weight;
    Range items;
    Range moreItems = {};
    Range offsettingGoals = items;  // of `items`, those whose goal is taken off the board's count

    bool Has(int item) const { return items.Has(item) || moreItems.Has(item); }
    bool IsOffsetBy(int goal) const { return offsettingGoals.Has(goal) || moreItems.Has(goal); }
    // Judged by the first range alone; moreItems is expected to be of the same layer.
    bool IsFloor() const { return kTiles.Has(items.first); }
};

constexpr Category kSandTiles{100, {kSand, kColorTile}, {kPathSand, kPathColorTile}};
// Each category adds one float term for a board, so moving a row can change the rounding of the
// sum.
constexpr Category kCategories[] = {
    {120, {kBoomerang, kTurtle}},
    {100, {kRocket, kTnt}},
    {150, {kTnt, kWild}},
    {200, {kTurtle, kRocket}},
    {300, {kWild, kJack}},
    {300, {kJack, kBall}},
    {500, kBalls},
    {300, {kLego, kTopSpin}},
    kSandTiles,
    {500, {kTopSpin, kHoney}, {}, {kHoney - 2, kHoney}},
    {100, {kRope, kWarp}},
    {500, {kHoney, kSlime}},
    {200, {kSlime, kRope}},
    {300, {kColorTile, kPogoStart}, {kPathColorTile, kBlock}},
};

int DistinctBlockScore(int item) {
    // The plain tile belongs to no category, but as a goal it weighs as much as sand.
    if (item < kSand) return kSandTiles.weight;
    const auto category = std::ranges::find_if(kCategories, [item](const Category& each) { return each.Has(item); });
    if (category != std::end(kCategories)) return category->weight;
    // Ordinary blocks of any colour weigh 20, while the warp, which no category holds either,
    // weighs 0.
    return item < kBoomerang ? kPlainBlockWeight : 0;
}

struct Terms {
    float goals = 0;
    float board = 0;

    void AddGoals(const FRXLevel& level) {
        // A pogo level adds a flat 1000, and its goal list is not looked at.
        if (level.mode == GAME_POGOSTIC) {
            goals += kPogoWeight;
            return;
        }
        for (const CountedItem& goal : level.goalObject) goals += float(goal.number * DistinctBlockScore(goal.item));
    }

    // What a goal already asks for is not counted again. Overlays are never counted.
    void OnMapBoardObjectScore(const FRXLevel& level) {
        for (const Category& category : kCategories) {
            auto count = std::ranges::count_if(level.mapBoard, [&](const MapBoard& cell) {
                return category.Has(cell.tileType) || category.Has(cell.blockType);
            });
            // In this mode the floor is itself the goal: the tiles count in full towards the
            // goals, so they raise bronze too.
            if (level.mode == GAME_TILE && category.IsFloor()) {
                goals += float(count * category.weight);
            } else if (count > 0) {
                const auto goal = std::ranges::find_if(
                    level.goalObject, [&](const CountedItem& each) { return category.IsOffsetBy(each.item); });
                // Only the first matching goal is taken off. With 12 rockets on the board and a
                // goal of 5, 7 * 100 = 700 is added; a goal of 15 leaves 0 and not a negative
                // term.
                if (goal != level.goalObject.end()) count = std::max<std::ptrdiff_t>(0, count - goal->number);
                board += float(count * category.weight);
            }
        }
    }
};

// Up to a multiple of ten.
float Normalize(float score) {
    // 123 has a rest of 3 and becomes 130, while 120 stays as it is.
    const float rest = std::fmod(score, 10.0f);
    return rest == 0 ? score : score + 10 - rest;
}

int Truncated(float score) {
    // Converting a float outside the range of int is undefined, so it is clamped first. This is
    // done in double, because float cannot hold INT_MAX exactly.
    return static_cast<int>(std::clamp<double>(score, INT_MIN, INT_MAX));
}

}  // namespace

void ScoreCalculator::Preset(const FRXLevel& level) {
    const int tiles = level.TileCount();
    // The two comparisons add up: 2 below 28 tiles, 1 from 28 to 50, and 0 from 51 on.
    mapScale = (tiles < kSmallestLargeBoard) + (tiles < kSmallestMediumBoard);
    numOfBlock = kFewestColors;
    for (const LineDrop& line : level.line) {
        // The count so far is the lower bound, so the longest drop line wins, up to kMostColors.
        numOfBlock = std::clamp(static_cast<int>(line.blocks.size()), numOfBlock, kMostColors);
    }
}

// Stored levels were scored this way: the sums must keep their order and their single precision.
std::array<int, 3> ScoreCalculator::ScoreGoalCalculator(const FRXLevel& level) const {
    Terms terms;
    terms.AddGoals(level);
    for (const FRXLevel& sub : level.subLevel) terms.AddGoals(sub);
    terms.OnMapBoardObjectScore(level);
    for (const FRXLevel& sub : level.subLevel) terms.OnMapBoardObjectScore(sub);

    const float moves = float(level.leftMove);
    // Fewer colours and larger boards raise this: 5 colours at scale 1 give 20 + 100 + 0 = 120.
    const float boardPercent = float(120 - 20 * numOfBlock) + 100 + float(20 - 20 * mapScale);
    // Difficulty 3 gives 20 + 100 = 120, or 100 with a tutorial.
    const float skillPercent = float(35 - 5 * difficulty) + 100 + (existTutorial ? -20.0f : 0);
    const float levelPercent = isLowLevel ? 30 : 100;
    // Difficulty 3 and 20 moves give 25 * 0.01 * 20 * 3000 = 15000, of which a low level counts 30
    // percent.
    const float movesLeft = float(5 * difficulty + 10) * 0.01f * moves * kDifficultyPointsAMove;
    // With 20 moves and 120 percent this is 3132 + 4032 = 7164.
    const float cascades =
        kCascadePointsAMove[0] * moves * boardPercent / 100 + boardPercent * (kCascadePointsAMove[1] * moves) / 100;

    const float bronze = terms.goals * 0.9f;
    const float gold = std::trunc(terms.goals + moves * kMatchPointsAMove + terms.board +
                                  movesLeft * (levelPercent / 100) + cascades * (skillPercent / 100));
    // A third of the way from bronze to gold, or three quarters with a tutorial: between 900 and
    // 2100 that is 1300 or 1800.
    const float silver = std::trunc(bronze + (existTutorial ? (gold - bronze) * 0.75f : (gold - bronze) / 3));

    std::array<int, 3> stars{};
    for (std::size_t star = 0; const float score : {bronze, silver, gold}) {
        // The star's own weightValue is added after rounding, so the result need not be a multiple
        // of ten.
        stars[star] = Truncated(Normalize(score) + float(weightValue[star]));
        ++star;
    }
    return stars;
}

}  // namespace frelbix
