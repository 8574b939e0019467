/*
 * Plays three full levels with the bot and, on a hammer board, follows one block through a warp.
 * The first two levels mix several obstacle goals, so the obstacles have to work side by side; the
 * third is a winding pogo path.
 */
#include "board/tile_object.h"
#include "engine/node.h"
#include "obstacles/obstacle_fixture.h"
#include "obstacles/warp_hole.h"

namespace frelbix {
namespace {

using WholeLevelTest = ObstacleTest;

TEST_F(WholeLevelTest, TheBotMeetsEveryKindOfGoal) {
    // The last level has no goals line, since its path is the goal. Steps 1, 3, 4 and 5 start
    // under sand or rope, which stops the stick until the bot has cleared them.
    const char* const kLevels[] = {
        R"(goals brick:2 top:2 jack:3 cushion:2
           .  ?        ?      ?        .
             ?     ?       ?      ?
           .  top1     ?      cushion  .
             ?     ?       ?      ?
           .  ?        jack   ?        .
             ?     ?       ?      ?
           .  cushion  ?      top2     .
             ?     ?       ?      ?
           .  brick3   Rbomb  brick1   .)",
        R"(goals ball:3 bubble:4 bunny:1 bear:1
           .  ?       ?       ?            .
             ?     ?       ?       ?
           .  ?ball1  ?box    ?ball2       .
             ?     ?       ?       ?
           .  ?       fish<2  ?            .
             ?     ?       ?       ?
           .  ?ball3  ?       bear+slime2  .
             ?     ?       ?       ?
           .  ?       bunny   ?            .
             .     grass2  grass1  .)",
        R"(.  ?  ?                ?  .
             pogo   ?             ?           ?
           .  path1+sand  ?       ?  .
             ?      path2         ?           ?
           .  ?  path3+sand2      ?  .
             ?      ?             path4+rope  ?
           .  ?  ?                path5+sand  .
             ?      ?             ?           flag
           .  ?  ?                ?  .)",
    };
    for (const char* level : kLevels) {
        SCOPED_TRACE(level);
        // With four colours in the drops matches come often, and anything but a win within the 150
        // moves fails the test.
        StartLevel(fmt::format("moves 150\ndrops R Y G B\n{}", level));
        EXPECT_EQ(Autoplay(), Outcome::Clear);
    }
}

TEST_F(WholeLevelTest, BothEndsOfAWarpLightUpWhileABlockPasses) {
    StartWithHammer(R"(
        board
        . . . G+in1 V+out1)");
    const Ref<WarpHole> entrance = TileAt({3, 0})->node->GetAllInTree<WarpHole>().at(0);
    const Ref<WarpHole> exit = TileAt({4, 0})->node->GetAllInTree<WarpHole>().at(0);
    // Emptying the exit makes room there, and the block at the entrance passes through to fill it.
    DestroyManager::Instance()->DestoryBlocks_re({BlockAt({4, 0})});
    bool wereBothLit = false;
    // Both lights are on together just for a while, so each of the 120 frames is looked at and one
    // sighting is enough.
    for (int frame = 0; frame < 120; ++frame) {
        Frames();
        wereBothLit |= entrance->EffectObject->IsActive() && exit->EffectObject->IsActive();
    }
    EXPECT_TRUE(wereBothLit);
    EXPECT_TRUE(entrance->idleObject->IsActive() && exit->idleObject->IsActive());
}

}  // namespace
}  // namespace frelbix
