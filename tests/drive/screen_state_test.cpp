#include "drive/screen_state.h"

#include "support/game_fixture.h"

namespace frelbix {
namespace {

using ScreenStateTest = GameTest;

TEST_F(ScreenStateTest, AWidgetIsFoundByItsNameOrTheEndOfItsPathAndNeverByPartOfAName) {
    Settle();
    const std::optional<Vec2> byName = FindWidget("level_1");
    ASSERT_TRUE(byName);
    for (const char* ending : {"Row/level_1", "Rows/Row/level_1"}) EXPECT_EQ(FindWidget(ending), byName) << ending;
    for (const char* ending : {"evel_1", "l_1", "w/level_1", "Rows/level_1", "Other/Row/level_1"}) {
        EXPECT_FALSE(FindWidget(ending)) << ending;
    }
}

}  // namespace
}  // namespace frelbix
