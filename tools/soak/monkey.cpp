/*
 * Plays by chance: Act draws one habit from a weighted table, and the habit picks its target and
 * sends input through the driver. All choices come from the one dice seeded in the constructor, so
 * a seed replays the same input as long as the game answers alike. An added, removed or reordered
 * draw changes what every later one yields, and so the course of known seeds. The acting signal
 * carries the account of what is done, which a trace can print.
 */
#include "soak/monkey.h"
#include "engine/node.h"

#include <fmt/core.h>

#include "board/create_manager.h"
#include "core/game_global_data.h"
#include "core/popup_define.h"
#include "core/scene_names.h"
#include "drive/bot.h"
#include "drive/screen_state.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_events.h"
#include "level/tool.h"
#include "soak/audit.h"
#include "turn/possible_moves.h"

namespace frelbix {

void Monkey::Act() {
    struct Habit {
        void (Monkey::*act)();
        int weight;
    };
    // Weights are shares of their sum, which need not be 100. Here it is 106: a draw of 50 passes
    // the 45 of MakeMove, leaves 5, and lands in the 14 of UseTool.
    static constexpr Habit kOnBoard[] = {
        {&Monkey::MakeMove, 45}, {&Monkey::UseTool, 14},     {&Monkey::SwapAnywhere, 12},
        {&Monkey::TapCell, 6},   {&Monkey::PressWidget, 14}, {&Monkey::PressKey, 2},
        {&Monkey::Scribble, 6},  {&Monkey::LoseFocus, 1},    {&Monkey::Mash, 6},
    };
    static constexpr Habit kElsewhere[] = {
        {&Monkey::PressWidget, 65}, {&Monkey::PressKey, 12}, {&Monkey::TypeText, 8}, {&Monkey::Scribble, 10},
        {&Monkey::TurnWheel, 4},    {&Monkey::LoseFocus, 1}, {&Monkey::Mash, 12},
    };
    // With a popup over the board, one act in four still goes to the board beneath it.
    const bool isOnBoard = Scene::Name() == kGameScene && (!POPUP_DEFINE.IsDisplayed() || dice.Percent(25));
    (this->*(isOnBoard ? dice.Weighted(kOnBoard) : dice.Weighted(kElsewhere)).act)();
}

// Follows the tutorial only while the board waits and no tool is armed; otherwise it picks among
// the available moves, tutorial or not. With none to pick from, any swap will do.
void Monkey::MakeMove() {
    if (GameGlobalData.isTutorial && IsBoardWaiting() && !GameGlobalData.isUseInGameItem) {
        acting.Emit("follow the tutorial");
        return FollowTutorial(driver);
    }
    const std::vector<Move> moves = AvailableMoves();
    if (moves.empty()) return SwapAnywhere();
    const Move& move = dice.Pick(moves);
    Swap(move.from, move.to);
}

// A tool's name is also the name of its widget; if that is not on screen, this act does nothing.
// One to three taps follow, since the upper end of Range is left out, and the scene is checked
// before each because an earlier input may have left the board.
void Monkey::UseTool() {
    const char* const slot = Tools::Name(dice.Pick(kTools));
    if (!FindWidget(slot)) return;
    acting.Emit(fmt::format("click {}", slot));
    driver.Click(slot);
    for (int taps = dice.Range(1, 4); taps > 0; --taps) {
        driver.Frames(dice.OneOf({0, 0, 10, 40}));
        if (Scene::Name() == kGameScene) TapCell();
    }
}

// The neighbour is not checked, so the swap may reach past the edge of the board.
void Monkey::SwapAnywhere() {
    const DataPos from = AnyCell();
    Swap(from, from.Step(dice.Pick(kSideDirections)));
}

void Monkey::Swap(DataPos from, DataPos to) {
    acting.Emit(fmt::format("swap ({}, {}) with ({}, {})", from.x, from.y, to.x, to.y));
    driver.Swap(from, to);
}

void Monkey::TapCell() {
    const DataPos cell = AnyCell();
    acting.Emit(fmt::format("tap ({}, {})", cell.x, cell.y));
    driver.Tap(cell);
}

// The point is chosen once, so a second click lands on the same spot even if the first one changed
// what is there.
void Monkey::PressWidget() {
    const Vec2 point = AnyWidget();
    const PointerButton button = dice.Percent(10) ? PointerButton::Right : PointerButton::Left;
    const Driver::Keys held = AnyModifiers();
    for (int clicks = dice.OneOf({1, 1, 1, 2}); clicks > 0; --clicks) driver.ClickAt(point, held, button);
}

// After a long frame, several clicks and keys reach the game at once.
void Monkey::Mash() {
    Runtime& runtime = driver.TheRuntime();
    acting.Emit("all at once:");
    // Push only queues the input, and the single Frames call at the end lets the game see it. The
    // targets are therefore all chosen from the screen as it was before the first click, and a
    // later click may hit something that an earlier one closes.
    for (int clicks = dice.Range(2, 4); clicks > 0; --clicks) {
        runtime.Push(PointerMoved{dice.Percent(75) ? AnyWidget() : AnyPoint()});
        for (const bool down : {true, false}) runtime.Push(ButtonChanged{PointerButton::Left, down});
        if (!dice.Percent(25)) continue;
        acting.Emit("press Escape");
        for (const bool down : {true, false}) runtime.Push(KeyChanged{Key::Escape, down});
    }
    driver.Frames();
}

void Monkey::PressKey() {
    const auto anyKey = static_cast<Key>(dice.Range(0, static_cast<int>(Key::Count)));
    // Repeated entries set the odds: Escape and the random key come up two times in six each,
    // Return and S once.
    const Key key = dice.OneOf({Key::Escape, Key::Escape, Key::Return, Key::S, anyKey, anyKey});
    acting.Emit(fmt::format("press key {}", static_cast<int>(key)));
    driver.Press(key, AnyModifiers());
}

void Monkey::TypeText() {
    const char* const text = dice.OneOf({"0", "1", "2", "7", "25", "100", "-1", "99999999999", "1.5", "x", "_:^", "é"});
    acting.Emit(fmt::format("type {}", text));
    driver.Type(text);
    if (dice.Percent(50)) driver.Press(Key::Return);
}

// One long press, which may well outlast a turn.
void Monkey::Scribble() {
    const auto moveOn = [this] {
        const Vec2 point = AnyPoint();
        acting.Emit(fmt::format("move the pointer to ({:.0f}, {:.0f})", point.x, point.y));
        driver.Send(PointerMoved{point});
    };
    moveOn();
    acting.Emit("press");
    driver.Send(ButtonChanged{PointerButton::Left, true});
    for (int strokes = dice.Range(1, 8); strokes > 0; --strokes) {
        driver.Frames(dice.OneOf({0, 0, 5, 40}));
        moveOn();
    }
    acting.Emit("release");
    driver.Send(ButtonChanged{PointerButton::Left, false});
}

void Monkey::TurnWheel() {
    acting.Emit("turn the wheel");
    driver.Send(PointerMoved{AnyPoint()});
    driver.Send(WheelTurned{dice.Between(-10, 10)});
}

// The release is sent only after the focus is back, so the game spends the frames between with a
// press that has not ended. It must still be sent, as Act promises to leave the pointer up.
void Monkey::LoseFocus() {
    acting.Emit("lose the focus with the pointer down");
    driver.Send(PointerMoved{AnyPoint()});
    driver.Send(ButtonChanged{PointerButton::Left, true});
    driver.Send(FocusChanged{false});
    driver.Frames(dice.Range(0, 30));
    driver.Send(FocusChanged{true});
    driver.Send(ButtonChanged{PointerButton::Left, false});
}

DataPos Monkey::AnyCell() {
    const int x = dice.Range(0, kBoardColumns);
    return {x, dice.Range(0, CreateManager::Instance()->maxPositionY + 1)};
}

// Takes the first widget, in shuffled order, that a click on its centre would really reach, which
// passes over those covered by something else. Falls back on any point if there is none.
Vec2 Monkey::AnyWidget() {
    std::vector<WidgetInfo> widgets = VisibleWidgets();
    dice.Shuffle(widgets);
    for (const WidgetInfo& widget : widgets) {
        const Ref<Widget> target = widget.node->Get<Widget>();
        if (!target || WidgetAt(widget.rect.Center()) != target) continue;
        acting.Emit("click " + widget.node->Path());
        return widget.rect.Center();
    }
    return AnyPoint();
}

Vec2 Monkey::AnyPoint() {
    if (Scene::Name() == kGameScene && dice.Percent(80)) return Driver::PositionOf(AnyCell());
    // Drawn in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed, and two draws in one call could swap x and y between compilers. The range is
    // centred on zero: a canvas 1000 wide gives x from -500 to 500.
    const float x = dice.Between(-0.5f, 0.5f);
    return Vec2(x, dice.Between(-0.5f, 0.5f)) * Scene::CanvasSize();
}

Driver::Keys Monkey::AnyModifiers() {
    if (Scene::Name() != kEditorScene || dice.Percent(75)) return {};
    return {dice.OneOf({Key::Shift, Key::Control, Key::Command})};
}

}  // namespace frelbix
