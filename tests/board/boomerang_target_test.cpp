/*
 * Measures a random choice by repeating it 1000 times on boards of one column and counting the
 * places chosen. Some tests compare which places occur at all, others how often one does, with a
 * margin of 50 for chance.
 */
#include <set>

#include "board_fixture.h"
#include "services/network_manager.h"
#include "turn/move_manager.h"

namespace frelbix {
namespace {

// Over a one-column board with the boomerang on top: how often each place, counted from there, is chosen.
std::map<int, int> TargetsIn1000Throws(const BlockList& excluded) {
    std::map<int, int> counts;
    // Neighbours in a column are 2 apart in y, so the cell (0, 4) counts as place 2.
    for (int i = 0; i < 1000; ++i) ++counts[ObjectUtils::GetRandomBlockByFly(BlockAt({0, 0}), excluded)->Cell().y / 2];
    return counts;
}

TEST_F(BoardTest, ABoomerangPrefersBunniesThenObstaclesThenGoalsThenBlocks) {
    // In the last case no other target is left, and the throw falls back on place 0, the boomerang
    // itself, although it is excluded.
    const std::tuple<const char*, const char*, std::set<int>> kCases[] = {
        {"R< brick bunny G", "", {2}},
        {"R< brick G B+rope jack", "goals jack:1", {1, 3}},
        {"R< jack G", "goals jack:1", {1}},
        {"R< jack G B! @", "", {2, 3}},
        {"R< G B+sand Y+Rtile", "mode tile", {2, 3}},
        {"R< Gball2 B", "", {2}},
        {"R< @", "", {0}},
    };
    for (const auto& [entries, settings, places] : kCases) {
        LoadLevel(ColumnLevel(entries, settings));
        std::set<int> chosen;
        for (const auto& [place, count] : TargetsIn1000Throws({BlockAt({0, 0})})) chosen.insert(place);
        EXPECT_EQ(chosen, places) << entries;
    }
}

TEST_F(BoardTest, ALayeredObstacleIsTwiceAsLikely) {
    LoadLevel(ColumnLevel("R< brick brick+rope"));
    // Weights of 1 and 2 give the layered brick 2/3 of 1000 throws, about 667.
    EXPECT_NEAR(TargetsIn1000Throws({})[2], 667, 50);
}

TEST_F(BoardTest, AGoalsChanceComesFromItsOption) {
    LoadLevel(ColumnLevel("R< jack G", "goals jack:1"));
    NetworkManager::Instance()->gameOptionList = {{.option_id = "collect_boomerang", .option_value = "30"}};
    EXPECT_NEAR(TargetsIn1000Throws({})[1], 310, 50);
}

TEST_F(BoardTest, OnTheLastMoveAWantedBallComesFirst) {
    LoadLevel(ColumnLevel("R< Gball1 brick", "goals ball:1"));
    EXPECT_GT(TargetsIn1000Throws({})[2], 0);
    // The move being played is already taken off, so 0 means the last one. Before it the brick at
    // place 2 still gets a share.
    MoveManager::Instance()->moveCount = 0;
    EXPECT_EQ(TargetsIn1000Throws({})[1], 1000);
}

}  // namespace
}  // namespace frelbix
