/*
 * Brings one-column levels to a first settle that finds no move, and checks the shuffle that
 * follows: which blocks it deals, how long it takes and when it fails. The blocks are listed in
 * board order as the shuffle starts. The list holds references, so a block's cell tells afterwards
 * where it went.
 */
#include "board/object_utils.h"
#include "core/game_global_data.h"
#include "engine/game_time.h"
#include "engine/node.h"
#include "support/column_level.h"
#include "support/game_fixture.h"
#include "turn/shuffle_manager.h"
#include "turn/swap_able_manager.h"

namespace frelbix {
namespace {

class ShuffleTest : public GameTest {
protected:
    // The phase right after the first settle has found no move.
    EventType ShuffleColumn(std::string_view entries) {
        LoadLevel(ColumnLevel(entries));
        Until(EventType::Shuffle_Start, [&] { before = BoardBlocksByRow(); });
        // The phase may have moved on already: a shuffle without a playable deal stands at
        // Shuffle_Fail by now.
        return CurrentPhase();
    }

    BlockList before;
};

TEST_F(ShuffleTest, DealsThePlainBlocksAndBringsTheirViewsAlong) {
    ASSERT_EQ(ShuffleColumn("R G B R+bubble Y R O! P+rope cushion"), EventType::Shuffle_Start);
    const double start = Time::Now();
    // Asking in the middle of a shuffle must not disturb it.
    EXPECT_TRUE(ShuffleManager::Instance()->isShuffle());
    Wait(0.5);
    EXPECT_THAT(VisibleTexts(), testing::Contains("No more matches!"));

    Until(EventType::Shuffle_End);
    EXPECT_NEAR(Time::Now() - start, 2.1, 0.07);
    Settle();
    EXPECT_EQ(GameGlobalData.NUMBER_OF_SHUFFLES, 1);
    EXPECT_TRUE(SwapAbleManager::CheckRemoveAble());
    EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains("No more matches!")));
    // These are O!, P+rope and the cushion, which keep their cells at y 12, 14 and 16. The red in
    // its bubble, entry 3, is not held to its place.
    for (const int fixed : {6, 7, 8}) EXPECT_EQ(before[fixed]->Cell(), DataPos(0, 2 * fixed));
    for (const Ref<HexaObject>& block : before) {
        EXPECT_FALSE(ObjectUtils::isStreak_1(block->Cell()));
        EXPECT_EQ(block->node->localPosition, ObjectUtils::GetRestPos(block->Cell()));
        EXPECT_EQ(block->RestingView()->tint, kWhite);
    }
}

TEST_F(ShuffleTest, ABlockWithoutATileIsNotDealt) {
    LoadLevel(ColumnLevel("R G B R Y R"));
    Frames();
    // The level has only one column, so this cell has no tile. The block is added before the
    // settle, so that the shuffle comes upon it.
    const Ref<HexaObject> stray = CreateManager::Instance()->SpawnBlocks({3, 4}, {.colorType = ColorType::Pink});
    Settle();
    EXPECT_EQ(GameGlobalData.NUMBER_OF_SHUFFLES, 1);
    EXPECT_EQ(stray->Cell(), DataPos(3, 4));
}

TEST_F(ShuffleTest, SpecialBlocksJoinOnlyWhenThePlainOnesAreNotEnough) {
    const std::pair<const char*, bool> cases[] = {
        {"R| G B Y!", true},       {"R G B R| Y V R", true}, {"@ brick G B", true},
        {"R| G cushion B", false}, {"R G B R Y", false},
    };
    // R| and Y! can be dealt side by side, and R| can serve as the third red. A single special
    // block among three different pieces gives nothing, and neither do two reds without a third.
    for (const auto& [column, isPossible] : cases) {
        EXPECT_EQ(ShuffleColumn(column), isPossible ? EventType::Shuffle_Start : EventType::Shuffle_Fail) << column;
        EXPECT_EQ(SwapAbleManager::CheckRemoveAble(), isPossible) << column;
    }
}

TEST_F(ShuffleTest, FailsWithTheBoardUntouchedWhenNoDealIsPlayable) {
    // There are three reds and room for them, but the fences allow no swap.
    EXPECT_EQ(ShuffleColumn("R+steel3 R+steel3 G+steel3 R"), EventType::Shuffle_Fail);
    // The same blocks in the same order: a deal that fails must not leave a half-shuffled board
    // behind.
    EXPECT_TRUE(BoardBlocksByRow() == before);
    EXPECT_FALSE(ShuffleManager::Instance()->isShuffle());
    EXPECT_EQ(GameGlobalData.NUMBER_OF_SHUFFLES, 0);
}

}  // namespace
}  // namespace frelbix
