/*
 * Tests what hits do to the layers over a block and to the floor and fences of its tile. A hit on
 * a block goes through SetLayerDelete, one on a floor through SetSandTile and one on a fence
 * through SetFenceTile, and each is followed by a look at the score or the remaining layer. Some
 * layers ignore hits for a short while after the last one, so tests that hit twice on purpose wait
 * 0.55 seconds in between.
 */
#include "board_fixture.h"
#include "engine/node_state.h"
#include "goals/goal_manager.h"

namespace frelbix {
namespace {

constexpr DataPos kCell{0, 0};

TEST_F(BoardTest, EachHitPeelsOneLevelForItsPoints) {
    const std::tuple<const char*, const char*, std::vector<int>> kCases[] = {
        {"R+rope2", "goals rope:5", {100, 200}},
        {"R+bubble", "goals bubble:5", {50}},
        {"bear+slime2", "goals bear:5", {200, 900}},
    };
    for (const auto& [entry, goal, scores] : kCases) {
        Build(ColumnLevel(entry, goal));
        for (const int score : scores) {
            // The goal stays at 5 until the last level has gone and only then falls to 4. The
            // scores are running totals: bear+slime2 brings 200 for the first hit and 700 for the
            // second.
            EXPECT_EQ(GoalManager::Instance()->colCount[0], 5) << entry;
            BlockAt(kCell)->SetLayerDelete();
            EXPECT_EQ(Score(), score) << entry;
            Wait(0.55);
        }
        EXPECT_EQ(GoalManager::Instance()->colCount[0], 4) << entry;
        EXPECT_TRUE(!BlockAt(kCell) || BlockAt(kCell)->IsUnlayered()) << entry;
    }
}

TEST_F(BoardTest, TheGuardHoldsForSlimeButNotForRope) {
    LoadLevel(ColumnLevel("R+slime3 G+rope2"));
    const Ref<HexaObject> slime = BlockAt(kCell);
    slime->SetLayerDelete();
    EXPECT_EQ(slime->Layer(), ObstacleLayerType::Pack_3) << "guarded from its spawn";
    Wait(0.55);
    // Two hits in a row take only one level, from 3 to 2, as the second falls within the guard
    // that the first started.
    slime->SetLayerDelete();
    slime->SetLayerDelete();
    EXPECT_EQ(slime->Layer(), ObstacleLayerType::Pack_2);

    const Ref<HexaObject> rope = BlockAt({0, 2});
    // The flag is set by hand to show that rope comes off in spite of it.
    rope->isFlag = true;
    rope->SetLayerDelete();
    EXPECT_EQ(rope->Layer(), ObstacleLayerType::Tick_1);
}

TEST_F(BoardTest, AFreedBlockHasTheFreedomOfItsKind) {
    const std::pair<const char*, const char*> kCases[] = {
        {"R", "RSDH"},    {"R!", "RSD-"},    {"top", "-SD-"},  {"cushion", "-SD-"}, {"brick", "----"},
        {"jack", "----"}, {"fish>", "----"}, {"flag", "----"}, {"Rball1", "RSD-"},  {"Rball2", "----"},
    };
    for (const auto& [piece, flags] : kCases) {
        // The same piece lies under a rope and under slime, one level each, so a single hit frees
        // it. Its flags must not depend on which layer came off.
        Build(ColumnLevel(fmt::format("{0}+rope {0}+slime", piece), "mode score"));
        for (const DataPos cell : {kCell, DataPos{0, 2}}) {
            BlockAt(cell)->SetLayerDelete();
            EXPECT_EQ(FlagsAt(cell), flags) << piece << " at " << cell.y;
            EXPECT_TRUE(Contains(ChangedCells(), cell));
        }
    }
}

TEST_F(BoardTest, InputComesBackAfterABubbleEvenIfItsBlockHasGone) {
    Build(ColumnLevel("fish> R"));
    const Ref<HexaObject> target = BlockAt({0, 2});
    target->ChangeBubble(BlockAt(kCell));
    // The block is switched off while the turn is still held. The release, due between 1.05 and
    // 1.2 seconds after the change, must not depend on its node being active.
    SetActive(*target->node, false);
    Wait(1.05);
    EXPECT_TRUE(GameGlobalData.isCheckingTurn);
    Wait(0.15);
    EXPECT_FALSE(GameGlobalData.isCheckingTurn);
}

TEST_F(BoardTest, OnlyTheLastLayerOfAFloorPays) {
    Build(ColumnLevel("R+sand3 G+Btile Y+Btile"));
    // Three layers of sand pay 100 with the last; the fourth call meets a normal tile and must add
    // nothing.
    for (const int score : {0, 0, 100, 100}) {
        TileAt(kCell)->SetSandTile(ColorType::Red, false);
        EXPECT_EQ(Score(), score);
    }
    EXPECT_EQ(TileAt(kCell)->Type(), TileType::Tile_Normal);

    // Red leaves a blue floor as it is and blue clears it. The call with None and true clears the
    // other without a matching colour, and the total goes from 100 to 700.
    TileAt({0, 2})->SetSandTile(ColorType::Red, false);
    EXPECT_TRUE(TileAt({0, 2})->isColorTile);
    TileAt({0, 2})->SetSandTile(ColorType::Blue, false);
    TileAt({0, 4})->SetSandTile(ColorType::None, true);
    EXPECT_EQ(Score(), 700);
}

TEST_F(BoardTest, AnOpenedFenceBreaksOnce) {
    Build(ColumnLevel("R+wood03"));
    const Ref<TileObject> tile = TileAt(kCell);
    // Opening side 3 marks it for breaking while side 0 stays shut. The second call must find
    // nothing more to break, or the score would be 200.
    tile->isFence[3] = false;
    tile->SetFenceTile();
    tile->SetFenceTile();
    EXPECT_THAT(tile->fenceType, testing::ElementsAre(1, 0, 0, 0, 0, 0));
    EXPECT_EQ(Score(), 100);
}

}  // namespace
}  // namespace frelbix
