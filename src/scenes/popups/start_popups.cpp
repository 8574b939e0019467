/*
 * Builds the popups that name a level's goal before play. InGameStartPopup has a layout that its
 * fields let it fill for the level at hand, while the others show one fixed picture and text each,
 * made by RegisterFixed. They all use the same panel size.
 */
#include "scenes/kit/popup_frame.h"
#include "scenes/popups/goal_area.h"
#include "scenes/popups/popups.h"
#include "ui/popups/in_game_start_popup.h"

namespace frelbix {
namespace {

using namespace Kit;

constexpr Vec2 kSize{600, 380};
constexpr Box kWell{0, -52, 520, 196};

void BuildStartPopup(Ref<Node> root, Ref<InGameStartPopup> popup) {
    const PopupFrame frame = Frame(root, *popup, kSize, "");
    popup->levelText = frame.title;
    LocalLabel(frame.panel, "Caption", "Start_Goal", {0, 86, 480, 44}, {34, kSoftInk});
    const Ref<Node> well = Panel(frame.panel, "Goals", kWell, "ui/inset")->node;
    // Assigns the whole structure, so ScoreObj has to be set after it; the other way round it
    // would be overwritten.
    popup->goals = BuildGoalLayouts(well, GoalDetail::Count);

    // Shares the well with the goal layouts and starts hidden. The star and the text are its
    // children, so they appear and vanish with it.
    popup->goals.ScoreObj = Hidden(Group(well, "Score"));
    Icon(popup->goals.ScoreObj, "Star", "icon/star_gold", {0, 32}, 96);
    popup->ScoreGoalText = LocalLabel(popup->goals.ScoreObj, "Goal", "", {0, -52, 470, 56}, {44});
}

// The builder runs after this function has returned, so it captures by value. Of textKey that
// copies just the pointer, which is why callers pass string literals.
template <class Popup>
void RegisterFixed(Picture picture, const char* textKey) {
    RegisterPopup<Popup>([=](Ref<Node> root, Ref<Popup> popup) {
        const Ref<Node> panel = Frame(root, *popup, kSize, "Start_Goal").panel;
        Icon(panel, "Icon", picture, {0, 40}, 140);
        LocalLabel(panel, "Goal", textKey, {0, -90, 520, 90}, {36});
    });
}

}  // namespace

void RegisterStartPopups() {
    RegisterPopup<InGameStartPopup>(BuildStartPopup);
    RegisterFixed<InGameStartPopup_Block>("block/plain@red", "Start_Blocks");
    RegisterFixed<InGameStartPopup_Jack>("goal/jack", "Help_Jack_Title");
    RegisterFixed<InGameStartPopup_Paper>("goal/sand", "Help_Sand_Title");
    RegisterFixed<InGameStartPopup_PocketBall>("goal/ball", "Help_Ball_Title");
    RegisterFixed<InGameStartPopup_Pogo>("goal/pogo", "Help_Pogo_Title");
    RegisterFixed<InGameStartPopup_Slime>("goal/slime", "Help_Slime_Title");
    RegisterFixed<InGameStartPopup_TopSpin>("obstacle/top_still", "Help_Top_Title");
}

}  // namespace frelbix
