/*
 * Builds the top of the game screen and the coin counter, and stores the nodes, texts and images
 * in the fields of the goal, score and game managers, which change them during play. BuildTopBar
 * reads the managers through their Instance calls, so they must exist before it runs. Parts that
 * depend on the state of the level or the shop start hidden. The coin counter hangs from the
 * canvas in a layer of its own, because it needs a different depth from the rest.
 */
#include "engine/node.h"
#include "goals/goal_manager.h"
#include "level/game_manager.h"
#include "level/game_play.h"
#include "level/score_manager.h"
#include "scenes/depths.h"
#include "scenes/game/level_views.h"
#include "scenes/kit/kit.h"

namespace frelbix {
namespace {

// The tutorial's hole for the goals is written out in numbers around this box, with 7 or 8 units
// to spare on each side, so the two must be moved together.
constexpr Kit::Box kPanel{86, 527.5f, 500, 165};
// Within the panel.
constexpr Kit::Box kGoalRow{-82, 26, 312, 90};
constexpr Kit::Box kBar{-24, -46, 400, 24};
constexpr Vec2 kTrophyAt{210, -42};

// Makes one hidden group for each slot the manager has, named Goal1, Goal2 and so on. Icon and
// count get no size or place here.
void BuildGoalSlots(Ref<Node> panel, GoalManager& goals) {
    constexpr Kit::TextStyle kNumberStyle{.outlineWidth = 4, .outlineColor = Color::Hex(0xfffaf0)};
    const Ref<Node> row = Kit::Group(panel, "Goals", kGoalRow);
    int number = 0;
    for (GoalSlot& slot : goals.slots) {
        slot.node = Kit::Hidden(Kit::Group(row, "Goal" + std::to_string(++number)));
        slot.icon = Kit::Icon(slot.node, "Icon", {}, {0, 0}, 0);
        slot.text = Kit::Label(slot.node, "Count", "", {}, kNumberStyle);
        // The label's box is empty, so wrapping would have no width to fit a line into.
        slot.text->wrap = false;
        slot.check = Kit::Hidden(Kit::Group(slot.node, "Check"));
        AddCanvasEffect(slot.check, "GoalCheck");
    }
}

// Stands in the same row as the goal slots and starts hidden as they do; shown together they would
// overlap.
void BuildScoreGoal(Ref<Node> panel, GoalManager& goals) {
    goals.ScoreObj =
        Kit::Hidden(Kit::Panel(panel, "ScoreGoal", {kGoalRow.x + 4, kGoalRow.y, 292, 64}, "ui/pill")->node);
    Kit::Icon(goals.ScoreObj, "Star", "icon/star_bronze", {-120, 2}, 68);
    goals.UserScoreText = Kit::Label(goals.ScoreObj, "Reached", "", {-24, 0, 116, 48}, {36, kWhite, Align::Right});
    goals.ScoreGoalText = Kit::Label(goals.ScoreObj, "Target", "", {86, -3, 96, 40}, {26, Kit::kGold, Align::Left});
}

// The stars are placed in the score manager's own measure; their parent stretches that over the bar.
void BuildStars(Ref<Node> bar, ScoreManager& score) {
    // Chosen so that the gold star's offset, once stretched, covers the share kFillAtGold of the
    // bar's width. Moving the ruler back by the stretched kBarStartX puts the scale's start at the
    // bar's left end, x = -200. If kFillAtGold were 0.9, gold would stand at -200 + 360 = 160.
    constexpr float kStretch = kBar.width * ScoreManager::kFillAtGold / ScoreManager::kGoldStarOffset;
    const Ref<Node> ruler = Kit::Group(bar, "Stars", {-kBar.width / 2 - ScoreManager::kBarStartX * kStretch, 0});
    ruler->localScale = Vec2(kStretch);
    int number = 0;
    for (Ref<Image>& star : score.stars) {
        const Vec2 atGold{ScoreManager::kBarStartX + ScoreManager::kGoldStarOffset, 0};
        star = Kit::Icon(ruler, "Star" + std::to_string(++number), "icon/star_empty", atGold, 52);
        // Undoes the parent's stretch, so that the star keeps its size of 52 and only its place is
        // stretched.
        star->node->localScale = Vec2(1 / kStretch);
    }
}

void BuildScore(Ref<Node> panel, ScoreManager& score) {
    Kit::LocalLabel(panel, "ScoreCaption", "Hud_Score", {156, 51, 150, 28}, {21, Kit::kSoftInk});
    score.scoreText = Kit::Label(panel, "Score", "0", {156, 14, 156, 48}, {40});

    const Ref<Node> bar = Kit::Panel(panel, "StarBar", kBar, "ui/bar_track")->node;
    score.fillImage = Kit::Panel(bar, "Fill", {0, 0, kBar.width - 4, kBar.height - 4}, "ui/bar_fill");
    score.fillImage->fillAmount = 0;
    // Follows the fill, so that the stars are drawn over it.
    BuildStars(bar, score);
    score.trophyImage = Kit::Icon(panel, "Trophy", {}, kTrophyAt, 54);
    score.ThrophyFX = Kit::Hidden(AddCanvasEffect(panel, "TrophyFlash", kTrophyAt));
}

// The pill reaches from y = 384 to 440, just under the panel's lower edge at 445, and its right
// end lines up with the panel's at x = 336.
void BuildSaleTimer(Ref<Node> bar, GamePlay& play) {
    play.SaleTimeObj = Kit::Hidden(Kit::Panel(bar, "SaleTime", {236, 412, 200, 56}, "ui/pill")->node);
    Kit::Icon(play.SaleTimeObj, "Coins", "icon/coins_1", {-80, 2}, 60);
    play.SaleTimeText = Kit::Label(play.SaleTimeObj, "Time", "", {18, 0, 136, 40}, {26, kWhite});
}

// It shows with the popups that cost coins, and leads to the coin shop. It stands below them, above the tool bar,
// since the player weighs an offer against the goals and the score, which it must not cover. It hides the board
// behind it, which must not show through it.
void BuildCoinCounter(Ref<Node> canvas, GameManager& level, GamePlay& play) {
    constexpr Kit::Box kButton{0, -452, 280, 76};
    constexpr Kit::Box kCapsule{0, 0, 220, 56};
    // The smaller depth brings the layer 40 steps in front of the popups' own depth. The button's
    // lower edge, at -490, clears the top of the tool bar by 10 units.
    level.CoinUI = Kit::Hidden(Kit::Layer(canvas, "CoinUI", Depth::kPopup - 40));
    const Ref<Node> face = Kit::FaceOf(
        Kit::BareButton(level.CoinUI, "coins", kButton, [] { GameManager::Instance()->OnPressCoinButton(); }));
    level.CoinText = Kit::CoinCounter(face, "Counter", kCapsule, true);
    const Vec2 plusAt{kCapsule.width / 2, 0};
    Kit::Icon(face, "Button", Kit::InHue("ui/button_round", Kit::Hue::Green), plusAt, 60);
    Kit::Icon(face, "Plus", "icon/plus", plusAt + Vec2(0, 2), 34);
    play.imgCoinAlpha = Kit::Icon(face, "Glint", "fx/glow_colour@gold", {-kCapsule.width / 2 + 20, 0}, 110);
    Kit::Hidden(play.imgCoinAlpha->node);
}

}  // namespace

void BuildTopBar(Ref<Node> canvas) {
    GamePlay& play = *GamePlay::Instance();
    // The tutorial finds this layer by its name and changes its depth to lift it over the shade,
    // so all that hangs under it is lifted too.
    play.TopUIObject = Kit::Layer(canvas, "TopUI", Depth::kHud);
    play.TopUIObject->anchor = {0.5f, 1};

    const Ref<Node> panel = Kit::Panel(play.TopUIObject, "Panel", kPanel)->node;
    BuildGoalSlots(panel, *GoalManager::Instance());
    BuildScoreGoal(panel, *GoalManager::Instance());
    BuildScore(panel, *ScoreManager::Instance());
    BuildSaleTimer(play.TopUIObject, play);
    BuildCoinCounter(canvas, *GameManager::Instance(), play);
}

}  // namespace frelbix
