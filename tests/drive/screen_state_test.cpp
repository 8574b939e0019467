/*
 * Checks how a script finds things on the screen by name. The first test looks up a widget of the
 * real lobby, and the second builds a small canvas of its own to switch parts of it off. In both,
 * a name has to match whole.
 */
#include "drive/screen_state.h"

#include "engine/node.h"
#include "engine/scene.h"
#include "engine/widgets/button.h"
#include "support/engine_fixture.h"
#include "support/game_fixture.h"

namespace frelbix {
namespace {

using ScreenStateTest = GameTest;

TEST_F(ScreenStateTest, AWidgetIsFoundByItsNameOrTheEndOfItsPathAndNeverByPartOfAName) {
    Settle();
    const std::optional<Vec2> byName = FindWidget("level_1");
    ASSERT_TRUE(byName);
    for (const char* ending : {"Row/level_1", "Rows/Row/level_1"}) EXPECT_EQ(FindWidget(ending), byName) << ending;
    // The first three cut a name short, the fourth leaves out a step of the path, and the last
    // names a wrong parent.
    for (const char* ending : {"evel_1", "l_1", "w/level_1", "Rows/level_1", "Other/Row/level_1"}) {
        EXPECT_FALSE(FindWidget(ending)) << ending;
    }
}

class ButtonSearchTest : public EngineTest {
protected:
    Ref<Node> canvas = CreateCanvas("Canvas");

    Ref<Node> ButtonIn(Ref<Node> parent, std::string name, Vec2 at) {
        const Ref<Node> box = parent->AddChild(std::move(name));
        // The two buttons are 100 wide and their places 200 apart, so neither covers the other.
        box->SetLocalXY(at);
        box->size = {100, 100};
        box->Add<Button>();
        return box;
    }
};

TEST_F(ButtonSearchTest, AButtonCanBePressedOnlyWhileEverythingAboveItIsSwitchedOnAndItExists) {
    const Ref<Node> panel = canvas->AddChild("Panel");
    const Ref<Node> go = ButtonIn(panel, "go", {-100, 0});
    ButtonIn(canvas, "stay", {100, 0});
    Frames();
    EXPECT_TRUE(CanPressButton("go"));
    EXPECT_FALSE(CanPressButton("g")) << "a part of a name is another name";

    // From the button itself up to the root. "stay" hangs directly on the canvas, so it is
    // affected in the last round alone.
    for (const Ref<Node>& switched : {go, panel, canvas}) {
        switched->SetActive(false);
        Frames();
        EXPECT_FALSE(CanPressButton("go")) << switched->name << " is off";
        EXPECT_EQ(CanPressButton("stay"), switched != canvas) << switched->name << " is off";
        // Switched on again before the next round, so that one node at a time is off. The frame of
        // that round brings both changes into effect.
        switched->SetActive(true);
    }

    // The test still holds a Ref to the node, but holding it must not keep a destroyed button
    // pressable.
    go->Destroy();
    Frames();
    EXPECT_FALSE(CanPressButton("go"));
    EXPECT_TRUE(CanPressButton("stay"));
}

}  // namespace
}  // namespace frelbix
