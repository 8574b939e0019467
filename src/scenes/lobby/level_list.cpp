/*
 * Builds the lobby's scrolling list of levels and fills a StageManager with what it works on: the
 * scroll view, the notice for an empty list and the looks of the balls. The rows are not built
 * here. BuildRow is handed over as a template, and when called it fills the row's LevelBallList
 * with one BuildBall for each entry.
 */
#include "scenes/lobby/level_list.h"

#include "engine/animation/effect_library.h"
#include "engine/node.h"
#include "scenes/kit/form.h"
#include "ui/lobby/dynamic_scroll_rect.h"
#include "ui/lobby/level_ball_list.h"
#include "ui/lobby/stage_manager.h"

namespace frelbix {
namespace {

using namespace Kit;

constexpr Box kBoard{0, -134, 680, 960};
constexpr Vec2 kView{656, 920};
constexpr float kBallPitch = 154;

LevelBallList::Ball BuildBall(Ref<Node> row, Vec2 at) {
    LevelBallList::Ball ball;
    ball.levelButton = BareButton(row, "level", {at.x, at.y, 140, 132});
    const Ref<Node> face = FaceOf(ball.levelButton);
    // The face's children are made from back to front: the mark of the current level lies behind
    // the ball, and the number, trophy and lock lie over it.
    ball.currentMark = Group(face, "Current");
    Effects::Create("CurrentLevel", ball.currentMark)->localScale = Vec2(kCanvasUnitsPerWorldUnit);
    ball.face = Panel(face, "Ball", {0, 0, 140, 132}, Picture());
    ball.levelText = Label(face, "Number", "", {0, 8, 100, 56}, Outlined(52));
    ball.levelImage = Icon(face, "Trophy", {}, {0, -52}, 64);
    ball.lockMark = Icon(face, "Lock", "icon/lock", {0, -50}, 44)->node;
    return ball;
}

void BuildRow(Ref<Node> row) {
    // The list places a row by a point near its top; the balls stand in the middle of its height.
    constexpr float kMiddle = DynamicScrollRect::kVerticalDrop - StageManager::kRowHeight / 2;
    // Half the span to the left of the middle, so that the row is centred: three balls would stand
    // at -154, 0 and 154. This holds only while `balls` has kLevelsPerRow entries.
    float x = -kBallPitch * (LevelBallList::kLevelsPerRow - 1) / 2;
    for (LevelBallList::Ball& ball : row->Add<LevelBallList>()->balls) {
        ball = BuildBall(row, {x, kMiddle + 4});
        x += kBallPitch;
    }
}

Ref<DynamicScrollRect> BuildView(Ref<Node> board) {
    // With its pivot moved to the top edge, the window hangs from y = 464 down to -456, inside a
    // board that reaches 480 either way.
    const Ref<Node> window = Group(board, "levels", {0, kView.y / 2 + 4, kView.x, kView.y});
    window->pivot.y = 1;
    const Ref<DynamicScrollRect> view = window->Add<DynamicScrollRect>(DynamicScrollRect::Direction::Vertical);
    view->content = Group(window, "Rows");
    view->content->pivot.y = 1;
    // The thumb's right edge lies 1 unit inside the window's: 323 + 4 against 328.
    view->thumb = Hidden(Form::Card(window, "Thumb", {kView.x / 2 - 5, 0, 8, 8}, kSoftInk.WithAlpha(0.6f))->node);
    return view;
}

}  // namespace

void BuildLevelList(Ref<Node> managers, Ref<Node> canvas) {
    const Ref<Node> board = Panel(canvas, "LevelList", kBoard)->node;
    const Ref<StageManager> stage = managers->Add<StageManager>();
    stage->rowTemplate = BuildRow;
    stage->dynamicScrollRect = BuildView(board);
    stage->emptyNotice = Hidden(LocalLabel(board, "Empty", "Lobby_NoLevels", {0, 0, 540, 200}, {34, kSoftInk})->node);
    stage->trophyImage = {"icon/trophy_bronze", "icon/trophy_silver", "icon/trophy_gold"};

    // Picture and outline come from the same hue, so the number's outline always suits its ball.
    const auto look = [](Hue hue) { return StageManager::BallLook{InHue("ui/level_button", hue), DarkTone(hue)}; };
    stage->locked = look(Hue::Grey);
    stage->current = look(Hue::Green);
    stage->cleared = look(Hue::Blue);
}

}  // namespace frelbix
