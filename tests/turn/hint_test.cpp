/*
 * Starts one-column levels, steps frames until the hint is shown, and then looks at the outlined
 * tiles, the nudged block and the forced hint. The reached level is set between the boot and the
 * start of the level, as the waits and the forced hint depend on it. Cells of a column are two
 * apart in y, so the fifth block sits at {0, 8}.
 */
#include "board/object_utils.h"
#include "board/tile_object.h"
#include "destruction/destroy_manager.h"
#include "engine/node_state.h"
#include "services/local_data_manager.h"
#include "services/network_manager.h"
#include "support/column_level.h"
#include "support/game_fixture.h"
#include "turn/hint_manager.h"
#include "turn/move_manager.h"

namespace frelbix {
namespace {

// The red block at the bottom has to move up.
constexpr std::string_view kOneMove = "B R R G R";

class HintTest : public GameTest {
protected:
    void Start(int reachedLevel, std::string_view column = kOneMove) {
        TheDriver();
        LocalDataManager::Instance()->myLevel = reachedLevel;
        StartLevel(ColumnLevel(column));
    }

    static std::optional<HintList>& Hint() { return HintManager::Instance()->nowHintList; }
    static bool IsShown() { return Hint() && Hint()->IsShown(); }

    double SecondsUntilHint() {
        int frames = 0;
        // Without a hint this ends after 600 frames, so the caller's comparison fails instead of
        // the test hanging.
        for (; !IsShown() && frames < 600; ++frames) Frames();
        return frames * kFrameSeconds;
    }

    void Miss() {
        // Turns B R R G R into R B R G R, which lines up nothing, so the blocks go back.
        Swap({0, 0}, {0, 2});
        Until(EventType::MatchMiss_End);
        Settle();
        Frames(2);
    }

    static std::vector<int> OutlinedRows() {
        std::vector<int> rows;
        for (const Ref<TileObject>& tile : BoardTilesByRow()) {
            if (IsActive(*tile->HintObject)) rows.push_back(tile->Cell().y);
        }
        return rows;
    }
};

TEST_F(HintTest, TheWaitGrowsWithTheReachedLevel) {
    const struct {
        int reachedLevel;
        std::string_view column;
        double first, second;
    } cases[] = {
        {10, kOneMove, 0.2, 0.2}, {11, kOneMove, 0.2, 3},  {30, kOneMove, 0.2, 5},
        {31, kOneMove, 5, 5},     {30, "R| G!", 0.2, 0.2}, {31, "R| G!", 5, 5},
    };
    // At 10 both waits are 0.2 seconds and at 31 both are 5. In between only the repeated wait
    // grows, and at 30 it does not grow when the one move is a pair of special blocks.
    for (const auto& [reachedLevel, column, first, second] : cases) {
        SCOPED_TRACE(reachedLevel);
        Start(reachedLevel, column);
        EXPECT_NEAR(SecondsUntilHint(), first, 0.06);
        HintManager::Instance()->StopHint();
        EXPECT_NEAR(SecondsUntilHint(), second, 0.03);
    }
}

TEST_F(HintTest, OutlinesTheMatchAndNudgesItsBlockUntilStopped) {
    Start(1);
    const Ref<Node> mover = BlockAt({0, 8})->node;
    const Vec3 rest = ObjectUtils::GetRestPos({0, 8});
    for (const bool byReset : {false, true}) {
        SecondsUntilHint();
        Wait(0.5);
        // The red at y 8 moves up to 6 and joins those at 2 and 4, so the outline shows where the
        // match will lie, not where the mover is now.
        EXPECT_THAT(OutlinedRows(), testing::ElementsAre(2, 4, 6));
        EXPECT_NEAR(LocalPosition(*mover).y, rest.y + 0.1f, 0.005f);

        const Ref<HintManager> hints = HintManager::Instance();
        byReset ? hints->ResetHintList() : hints->StopHint();
        Wait(0.1);
        EXPECT_THAT(OutlinedRows(), testing::IsEmpty());
        EXPECT_EQ(LocalPosition(*mover), rest);
    }
}

TEST_F(HintTest, ThreeMissesForceTheHintOnBeginnersOnly) {
    Start(16);
    for (int miss = 0; miss < 3; ++miss) Miss();
    EXPECT_FALSE(HintManager::Instance()->isForceHint);

    Start(15);
    for (int miss = 0; miss < 3; ++miss) Miss();
    ASSERT_TRUE(HintManager::Instance()->isForceHint);
    // The forced hint lifts the mover's tile to this depth, and the swap it asks for has to bring
    // the tile back to 0.
    EXPECT_EQ(LocalPosition(*TileAt({0, 8})->node).z, -1000);

    // While the hint is forced, any other swap is refused and not even tried as a miss.
    Swap({0, 0}, {0, 2});
    EXPECT_EQ(CurrentPhase(), EventType::ReadyInput);
    Swap({0, 8}, {0, 6});
    EXPECT_FALSE(IsActive(*DestroyManager::Instance()->BlockBlocker));
    EXPECT_EQ(LocalPosition(*TileAt({0, 8})->node).z, 0);
    Until(EventType::Destroy_Start);
    EXPECT_EQ(MoveManager::Instance()->moveCount, 19);
}

TEST_F(HintTest, AHintThatAnObstacleSpoilsGivesWayToAnother) {
    Start(1, "R| G! B B Y B");
    SecondsUntilHint();
    ASSERT_EQ(Hint()->color, ColorType::None);

    // The special pair is spoiled directly, with no turn in between, so the running hint has to
    // notice by itself. The blue at y 10 can then move up to 8 and join those at 4 and 6.
    BlockAt({0, 2})->Attr().obstacleLayerType = ObstacleLayerType::Bubble;
    Wait(0.3);
    ASSERT_TRUE(IsShown());
    EXPECT_THAT(OutlinedRows(), testing::ElementsAre(4, 6, 8));
}

TEST_F(HintTest, TheLevelsRecordGivesTheOrderAndBadNumbersAreSkipped) {
    Settle();
    // Only the last record covers level 1. With the unreadable and the empty entry skipped, its
    // order is 1 and then 7, so the blue match comes before the special pair.
    NetworkManager::Instance()->hintInfoList = {{0, 0, "7"}, {2, 9, "7"}, {1, 1, "x, 1,,7"}};
    Start(1, "R| G! B B Y B");
    ExpectError("hint order");
    SecondsUntilHint();
    EXPECT_EQ(Hint().value().color, ColorType::Blue);
}

}  // namespace
}  // namespace frelbix
