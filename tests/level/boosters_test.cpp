/*
 * Checks the boosters given at the start of a level, the calls that turn plain blocks into special
 * ones, and the wild block's choice of targets. Each test starts a small level, triggers the
 * change, and then waits until the effects have run out and gone back to their pool.
 */
#include "core/pools.h"
#include "engine/node_state.h"
#include "level_fixture.h"

namespace frelbix {
namespace {

using BoostersTest = LevelTest;
using enum GameManager::BoosterType;

TEST_F(BoostersTest, MoveBoostersAreAppliedAndTheOthersWaitInOrder) {
    StartLevel(OpenBoard("moves 10"));
    // MAX stands for no booster waiting.
    EXPECT_EQ(Level().GetTopBoosteType(), MAX);
    // Each type has its own counter, so the order of this list is lost: TURTLE comes out on top
    // although BOOMERANG was added first. The moves add up to 3 + 3 + 1 = 7, from 10 to 17.
    for (const auto type : {BOOMERANG, TURTLE, MOVE3, MOVE3, MOVE1}) ++Level().waitingBoosters[static_cast<int>(type)];
    Level().CheckingBoostItems();
    Wait(4);
    EXPECT_EQ(Moves(), 17);
    EXPECT_EQ(Level().givenMoveCount, 14);
    EXPECT_EQ(Level().GetTopBoosteType(), TURTLE);
}

TEST_F(BoostersTest, EachConversionLeavesItsSpecialBlockShowingAndGivesItsEffectBack) {
    StartLevel(OpenBoard("", "R R R R R"));
    Level().ChangeWildBlock(BlockAt({0, 0}));
    Level().ChangeTrutleBlock(BlockAt({1, 0}));
    Level().ChangeTNTBlock(BlockAt({2, 0}));
    Level().ChangeBoomerangBlock(BlockAt({3, 0}));
    Level().ChangeRocketBlock(BlockAt({4, 0}));
    EXPECT_GE(EffectPool().Spawned().size(), 5u);
    // The block's usual picture is hidden during the change and must be back afterwards.
    EXPECT_FALSE(IsActive(*BlockAt({4, 0})->IdleObj));
    Wait(1.1);
    EXPECT_EQ(BlockAt({0, 0})->Type(), BlockType::Rainbow);
    EXPECT_EQ(BlockAt({1, 0})->Type(), BlockType::Star);
    EXPECT_EQ(BlockAt({2, 0})->Type(), BlockType::Triangle);
    EXPECT_EQ(BlockAt({3, 0})->Type(), BlockType::Fly);
    EXPECT_TRUE(IsRocket(BlockAt({4, 0})->Type()));
    EXPECT_TRUE(IsActive(*BlockAt({4, 0})->IdleObj));
    EXPECT_THAT(EffectPool().Spawned(), testing::IsEmpty());
}

TEST_F(BoostersTest, TheWildBlockAimsAtEveryBlockOfOneColour) {
    StartLevel(OpenBoard("", "@ ? ? ? ?"));
    BlockList targets;
    Level().EffectUFO(BlockAt({0, 0}), &targets);
    // Ends the test here if the list is empty, since targets[0] is read next.
    ASSERT_FALSE(targets.empty());
    // The board holds as many blocks of that colour as there are targets, so none is left out.
    EXPECT_EQ(std::ranges::count(BoardBlocksByRow(), targets[0]->Color(), &HexaObject::Color), std::ssize(targets));
    Wait(2.5);
    EXPECT_EQ(LocalPosition(*targets.back()->node).z, -12);
    EXPECT_EQ(TimesPlayed("sfx_ingame_block_W_disappear"), 1);
}

}  // namespace
}  // namespace frelbix
