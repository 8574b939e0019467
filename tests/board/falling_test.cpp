/*
 * Tests how blocks move on the board: falling leg by leg, turning aside at fences, giving way,
 * warping and coming in from drop points. Levels are drawn as text, one line per half-row, with a
 * dot where there is no cell, so a straight fall goes from y to y + 2. FindRoute files the block
 * in its next cell at once, while the node glides after it over later frames. The tests that start
 * with a drop let the whole drop run to Drop_End.
 */
#include "board/hexa_object_move_controller.h"
#include "board_fixture.h"
#include "engine/game_time.h"
#include "engine/node_state.h"

namespace frelbix {
namespace {

Ref<HexaObjectMoveController> MoverAt(DataPos cell) {
    return BlockAt(cell)->hexaObjectMoveController;
}

TEST_F(BoardTest, AFallIsFiledAtOnceSpeedsUpAcrossLegsAndIsReportedOnLanding) {
    Build(ColumnLevel("R _ _ _ _"));
    const Ref<HexaObject> block = BlockAt({0, 0});
    const auto mover = block->hexaObjectMoveController;
    mover->FindRoute();
    EXPECT_EQ(BlockAt({0, 2}), block);

    float topSpeed = 0;
    const double start = Time::Now();
    // The 60 frames are only a cap, so that a block which never lands fails the checks below
    // instead of hanging the test. The fall takes four legs, through half-rows 2, 4 and 6 to 8,
    // and no cell may be reported as changed before the last one ends.
    for (int frame = 0; frame < 60 && mover->IsInMotion(); ++frame) {
        EXPECT_THAT(ChangedCells(), testing::IsEmpty());
        EXPECT_GE(mover->velocity, topSpeed);
        topSpeed = mover->velocity;
        Frames();
    }
    EXPECT_EQ(topSpeed, 10);
    EXPECT_NEAR(Time::Now() - start, 0.54, 0.05);
    EXPECT_EQ(Vec2(LocalPosition(*block->node)), ObjectUtils::GetPos({0, 8}));
    EXPECT_THAT(ChangedCells(), testing::ElementsAre(DataPos{0, 8}));
}

TEST_F(BoardTest, FencesTurnAFallAside) {
    // The digits after a fence are the sides it closes: here 2 is right below, 3 below and 4 left
    // below. A fence on the receiving cell counts as well: in the third case side 5 of {1, 1} and
    // side 0 of {1, 2} both face the block, which leaves only {0, 1}.
    const std::pair<const char*, DataPos> kCases[] = {
        {". R\n_ _\n. _", {1, 2}},
        {". R+steel34\n_ _\n. _", {1, 1}},
        {". R\n_ _+wood5\n. _+wood0", {0, 1}},
        {". R+steel2\nG _\n. B", {1, 0}},
    };
    for (const auto& [drawing, destination] : kCases) {
        LoadLevel(drawing);
        const Ref<HexaObject> block = BlockAt({1, 0});
        block->hexaObjectMoveController->FindRoute();
        EXPECT_EQ(block->Cell(), destination) << drawing;
    }
}

TEST_F(BoardTest, ASlideGivesWayToABlockComingDownTheColumn) {
    Build("G\n.\n_\n.\n_\nR\n_");
    // The upper block sets off first and is filed at {0, 2}. The lower one could then slide from
    // {0, 5} to {0, 6}, but that cell lies in the column the first is coming down.
    MoverAt({0, 0})->FindRoute();
    MoverAt({0, 5})->FindRoute();
    EXPECT_TRUE(BlockAt({0, 5}));
}

TEST_F(BoardTest, RefillGivesTheQueueInOrder) {
    LoadLevel("drops Y\nqueue 0: G B R\nstart-with-drop\n_\n.\n_\n.\n_");
    Until(EventType::Drop_End, [] {
        // The first of the queue falls furthest, so G ends at the bottom and R, the third, at the
        // top.
        EXPECT_EQ(BlockAt({0, 4})->Color(), ColorType::Green);
        EXPECT_EQ(BlockAt({0, 0})->Color(), ColorType::Red);
    });
}

TEST_F(BoardTest, TheDropWaitsForABrickToComeInFromItsDropPoint) {
    // Nothing tells a brick to fall, but a refill brings one in from above all the same, and may carry it on down.
    const std::pair<std::string_view, std::vector<DataPos>> kCases[] = {
        {"_\n.\nR", {{0, 0}}},
        {"_\n.\n_", {{0, 0}, {0, 2}}},
    };
    for (const auto& [board, bricks] : kCases) {
        LoadLevel(fmt::format("drops brick\nstart-with-drop\n{}", board));
        Until(EventType::Drop_End, [&] {
            for (const DataPos cell : bricks) {
                const Ref<HexaObject> brick = BlockAt(cell);
                // This must be an ASSERT, as the next two checks dereference the brick.
                ASSERT_TRUE(brick && brick->Obstacle() == ObstacleType::Lego) << board;
                EXPECT_FALSE(brick->hexaObjectMoveController->IsInMotion()) << board;
                EXPECT_EQ(Vec2(LocalPosition(*brick->node)), ObjectUtils::GetPos(cell)) << board;
            }
        });
    }
}

TEST_F(BoardTest, ABubbleDropIsABlockOfOneOfTheLevelsColours) {
    Build("drops P\nqueue bubble\n_ R");
    // The first pass uses up the queued bubble, the second gets an ordinary drop. Both start two
    // half-rows above the cell they are filed in, and each is deleted to free the cell for the
    // next.
    for (const bool isBubble : {true, false}) {
        Board().MakeNormalBlock_Re({0, 0});
        const Ref<HexaObject> block = BlockAt({0, 0});
        EXPECT_EQ(std::pair(block->Color(), block->IsBubble()), std::pair(ColorType::Pink, isBubble));
        EXPECT_EQ(Vec2(LocalPosition(*block->node)), ObjectUtils::GetPos({0, -2}));
        Board().DeleteBlockData(block);
    }
}

TEST_F(BoardTest, ADropPointWithNothingToDropLetsTheDropEnd) {
    LoadLevel("raw drop_rate \"\"\nstart-with-drop\nR\n.\n_");
    Until(EventType::Drop_End, [] { EXPECT_TRUE(!BlockAt({0, 0}) && BlockAt({0, 2})); });
    // The drawing has no cell at {4, 1}, so the request must leave nothing there.
    Board().MakeNormalBlock_Re({4, 1});
    EXPECT_FALSE(BlockAt({4, 1}));
}

TEST_F(BoardTest, BlocksFallThroughAWarp) {
    LoadLevel("no-drop-points\nstart-with-drop\nR+in1 . _+out1\n.\n. . _");
    Until(EventType::Drop_End, [] {
        EXPECT_EQ(Vec2(LocalPosition(*BlockAt({2, 2})->node)), ObjectUtils::GetPos({2, 2}));
        EXPECT_FALSE(MoverAt({2, 2})->isWarp);
    });
}

TEST_F(BoardTest, AWarpThatLeadsBackToItselfLetsTheRefillEnd) {
    // The entrance lies right below its own exit: a block sent from {0, 2} to {0, 0} falls back to
    // {0, 2} and could go round for ever, so that Drop_End never came.
    LoadLevel("no-drop-points\nstart-with-drop\n_+out1\n.\nR+in1");
    Until(EventType::Drop_End, [] { EXPECT_TRUE(BlockAt({0, 2})); });
}

}  // namespace
}  // namespace frelbix
