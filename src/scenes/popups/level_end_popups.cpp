/*
 * Builds the three popups that can end a level: cleared, failed, and the offer to play on. Each
 * builder lays out a frame on the template's root, adds pictures and texts to its panel, and
 * stores in the popup's fields the nodes that the popup is to work on later. Buttons are bound to
 * the popup's methods through Calls, and their nodes also go to the frame's tween.
 * RegisterLevelEndPopups hands the builders to RegisterPopup, so registering alone builds nothing.
 */
#include "engine/animation/effect_library.h"
#include "engine/node.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/popups/goal_area.h"
#include "scenes/popups/popups.h"
#include "ui/popups/comtinue_popup.h"
#include "ui/popups/level_clear_popup.h"
#include "ui/popups/level_fail_popup.h"

namespace frelbix {
namespace {

using namespace Kit;

// The names are those that the effect "ClearStars" animates. The outer stars fan out: each socket is turned as its
// star comes to rest, so that no grey edge shows beside a gold star.
void BuildStars(Ref<Node> panel, LevelClearPopup& popup) {
    // `at` is measured from the row's centre, and `size` is the icon's edge. kPlaces has three
    // entries and is read by the index of popup.stars, so that array must not be longer than this
    // table.
    struct Place {
        Vec2 at;
        float size, tilt;
    };
    // The middle star is larger and sits higher. The left one spans x from -178 to -70 and the
    // middle one from -64 to 64, which leaves a gap of 6.
    constexpr Place kPlaces[] = {{{-124, -14}, 108, 14}, {{0, 8}, 128, 0}, {{124, -14}, 108, -14}};
    const Ref<Node> row = Group(panel, "Stars", {0, 196});
    for (std::size_t i = 0; i < popup.stars.size(); ++i) {
        const Place& place = kPlaces[i];
        Icon(row, "Socket", "icon/star_empty", place.at, place.size)->node->rotation = place.tilt;
        popup.stars[i] = Icon(row, "Star" + std::to_string(i + 1), "icon/star_gold", place.at, place.size)->node;
        popup.stars[i]->rotation = place.tilt;
    }
    Effects::Build("ClearStars", row);
}

void BuildClearPopup(Ref<Node> root, Ref<LevelClearPopup> popup) {
    const PopupFrame frame = Frame(root, *popup, {580, 820}, "", Hue::Green);
    popup->levelText = frame.title;
    Rays(frame.panel, {0, 10}, 440);
    LocalLabel(frame.panel, "Caption", "Clear_Title", {0, 306, 480, 48}, {40});
    BuildStars(frame.panel, *popup);
    // Ordered from the lowest trophy to the highest. It has to be filled before the next line,
    // which takes the first entry as the picture to start with.
    popup->spriteTrophy = {"icon/trophy_bronze", "icon/trophy_silver", "icon/trophy_gold"};
    popup->TrophyImage = Icon(frame.panel, "Trophy", popup->spriteTrophy[0], {0, 4}, 240);

    const Ref<Node> well = Panel(frame.panel, "Result", {0, -184, 400, 116}, "ui/inset")->node;
    // The well is 116 high, from -58 to 58. The caption takes 17 to 45 and the score -43 to 13, so
    // the two lines keep 4 units between them.
    LocalLabel(well, "Caption", "Clear_Score", {0, 31, 340, 28}, {24, kSoftInk});
    popup->socreText = Label(well, "Score", "0", {0, -15, 360, 56}, {54});

    frame.tween->Button1 = TextButton(frame.panel, "next", "Common_Next", {0, -320, 340, 104}, Hue::Green,
                                      Calls(popup, &LevelClearPopup::NextButton))
                               ->node;
    frame.AddCloseButton(Calls(popup, &LevelClearPopup::Close));

    // Hangs under Switch and not under the panel. The effect is measured in world units and the
    // popup in canvas units, hence the scale.
    const Ref<Node> confetti = Effects::Create("Confetti", popup->Switch);
    confetti->localScale = Vec2(kCanvasUnitsPerWorldUnit);
}

// The title is left empty and its text is kept as levelText, for the popup to fill in. The retry
// button and the close button lead to different methods.
void BuildFailPopup(Ref<Node> root, Ref<LevelFailPopup> popup) {
    const PopupFrame frame = Frame(root, *popup, {560, 700}, "", Hue::Blue);
    popup->levelText = frame.title;
    Icon(frame.panel, "Guide", "character/guide_sad", {0, 120}, 290);
    LocalLabel(frame.panel, "Caption", "Fail_Title", {0, -66, 480, 52}, {44});
    LocalLabel(frame.panel, "Comfort", "Fail_Text", {0, -140, 460, 70}, {28, kSoftInk});
    frame.tween->Button1 = TextButton(frame.panel, "retry", "Common_Retry", {0, -256, 340, 104}, Hue::Green,
                                      Calls(popup, &LevelFailPopup::RetryButton))
                               ->node;
    frame.AddCloseButton(Calls(popup, &LevelFailPopup::Close));
}

void BuildContinuePopup(Ref<Node> root, Ref<ComtinuePopup> popup) {
    const PopupFrame frame = Frame(root, *popup, {600, 800}, "Continue_Title", Hue::Orange);
    Rays(frame.panel, {0, 210}, 290);
    Icon(frame.panel, "Moves", "icon/moves", {0, 210}, 170);
    LocalLabel(frame.panel, "Offer", "Continue_Text", {0, 66, 500, 80}, {34});

    const Ref<Node> well = Panel(frame.panel, "Goals", {0, -58, 520, 144}, "ui/inset")->node;
    popup->goals = BuildGoalLayouts(well, GoalDetail::Marks);
    // Lies in the same well as the goal layouts and takes up most of it, so it is kept as a node
    // of its own that can be shown in their place.
    popup->noGoalsObj = LocalLabel(well, "Cheer", "Continue_Cheer", {0, 0, 460, 110}, {30, kSoftInk})->node;

    // The button gets no text of its own, because its face carries three parts side by side: the
    // label from x -190 to 50, the coin from 63 to 121 and the price from 124 to 196. The face is
    // 440 wide, so all of them stay within its edges at -220 and 220.
    const Ref<Button> buy = TextButton(frame.panel, "continue", "", {0, -210, 440, 108}, Hue::Green,
                                       Calls(popup, &ComtinuePopup::ContinueButton));
    const TextStyle onGreen = Outlined(42, DarkTone(Hue::Green));
    LocalLabel(FaceOf(buy), "Label", "Continue_PlayOn", {-70, 4, 240, 76}, onGreen);
    Icon(FaceOf(buy), "Coin", "icon/coin", {92, 4}, 58);
    popup->coinText = Label(FaceOf(buy), "Price", "", {160, 4, 72, 60}, onGreen);
    frame.tween->Button1 = buy->node;
    // This popup has no call to AddCloseButton. Giving up is the button that is bound to Close.
    frame.tween->Button2 = TextButton(frame.panel, "give_up", "Continue_GiveUp", {0, -322, 260, 76}, Hue::Red,
                                      Calls(popup, &ComtinuePopup::Close))
                               ->node;
}

}  // namespace

void RegisterLevelEndPopups() {
    RegisterPopup<LevelClearPopup>(BuildClearPopup);
    RegisterPopup<LevelFailPopup>(BuildFailPopup);
    RegisterPopup<ComtinuePopup>(BuildContinuePopup);
}

}  // namespace frelbix
