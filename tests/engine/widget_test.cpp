/*
 * Drives widgets through the same input queue that a player's pointer and keys would fill, then
 * checks what they report and where they end up. The helpers push one event per frame, so a widget
 * sees a press and its release in separate frames, with the pointer already in place before a
 * button changes. Boxes are placed by their centre unless a test moves the pivot, and y grows
 * upwards.
 */
#include <gmock/gmock.h>

#include "engine/draw/text.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/widget_events.h"
#include "support/engine_fixture.h"

namespace frelbix {
namespace {

using testing::ElementsAre;

class WidgetTest : public EngineTest {
protected:
    static Ref<Node> Box(Ref<Node> parent, Vec2 at, Vec2 size) {
        const Ref<Node> box = parent->AddChild("Box");
        box->SetLocalXY(at);
        box->size = size;
        return box;
    }

    // Every event gets a frame of its own, so Down takes two frames and Click four. Pushing them
    // all before one step would let a press and its release meet in the same frame.
    void Send(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) {
            runtime->Push(event);
            Frames();
        }
    }
    void Down(Vec2 at, PointerButton button = PointerButton::Left) {
        Send({PointerMoved{at}, ButtonChanged{button, true}});
    }
    void Up(Vec2 at, PointerButton button = PointerButton::Left) {
        Send({PointerMoved{at}, ButtonChanged{button, false}});
    }
    void Click(Vec2 at, PointerButton button = PointerButton::Left) {
        Down(at, button);
        Up(at, button);
    }
    void Press(Key key) { Send({KeyChanged{key, true}, KeyChanged{key, false}}); }

    Ref<Button> CountingButton(Ref<Node> parent, Vec2 at) {
        const Ref<Button> button = Box(parent, at, {100, 100})->Add<Button>();
        button->onClick.Connect([this] { ++clicks; });
        return button;
    }

    // 200 high, over a content of 1000 whose position is the distance scrolled, plus 100.
    Ref<ScrollView> TallList() {
        const Ref<ScrollView> view = Box(canvas, {0, 0}, {200, 200})->Add<ScrollView>();
        view->content = Box(view->node, {0, 100}, {200, 1000});
        // With the pivot at the top edge, the content's top lines up with the view's top at y 100,
        // and its children lie at y 0 down to -1000. The scroll range is 1000 - 200 = 800, so the
        // position runs from 100 to 900.
        view->content->pivot.y = 1;
        return view;
    }

    Ref<Node> canvas = CreateCanvas("Canvas");
    int clicks = 0;
};

TEST_F(WidgetTest, AButtonNeedsALeftPressAndReleaseOnItWithNothingInFront) {
    const Ref<Button> button = CountingButton(canvas, {100, 0});
    Click({100, 0});
    EXPECT_EQ(clicks, 1);

    // None of the next five attempts may count: a right click, a release off the button, a press
    // off it, a click while it is not interactable, and a click under a blocker that covers the
    // canvas.
    Click({100, 0}, PointerButton::Right);
    Down({100, 0});
    Up({300, 0});
    Down({300, 0});
    Up({100, 0});
    button->interactable = false;
    Click({100, 0});
    button->interactable = true;
    Box(canvas, {0, 0}, {720, 1280})->Add<Blocker>();
    Click({100, 0});
    EXPECT_EQ(clicks, 1);

    // A lower z is nearer the viewer, so the button now comes in front of the blocker.
    button->node->localPosition.z = -1;
    Click({100, 0});
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, ADragEntersEachWidgetOnceAndAPressNamesItsButton) {
    std::vector<std::string> heard;
    for (const float x : {0.0f, 100.0f}) {
        const Ref<Widget> cell = Box(canvas, {x, 200}, {90, 90})->Add<Widget>();
        const std::string name = x == 0 ? "a" : "b";
        // The name is copied because it dies with this turn of the loop, while the handlers run
        // later; the list outlives them and is held by reference.
        cell->onPointerEnter.Connect([&, name](const PointerEvent&) { heard.push_back("enter " + name); });
        cell->onPointerDown.Connect([&, name](const PointerEvent& event) {
            heard.push_back((event.button == PointerButton::Right ? "right " : "left ") + name);
        });
    }
    Down({0, 200}, PointerButton::Right);
    // Cell a spans x -45 to 45 and cell b 55 to 145, so only the move from 10 to 100 changes
    // cells, and the moves inside a cell add no second enter.
    Send({PointerMoved{{10, 200}}, PointerMoved{{100, 200}}, PointerMoved{{110, 200}}});
    EXPECT_THAT(heard, ElementsAre("enter a", "right a", "enter b"));
}

TEST_F(WidgetTest, AScrollViewTakesOverADragButNotAShakyClick) {
    const Ref<ScrollView> view = TallList();
    // At rest the button's centre is at 100 - 100 = 0 on the canvas, right where the pointer goes
    // down.
    CountingButton(view->content, {0, -100});
    Down({0, 0});
    // A move of 6 is still a click and doesn't scroll.
    Up({0, 6});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view->Progress(), 0);

    Down({0, -20});
    Send({PointerMoved{{0, 20}}});
    // The pointer went from -20 to 20, so the content follows by 40, from 100 to 140. The release
    // is still over the button, but the drag now belongs to the view and no click counts.
    EXPECT_NEAR(view->content->localPosition.y, 140, 0.01);
    Up({0, 20});
    EXPECT_EQ(clicks, 1);

    Wait(3);
    const float atRest = view->content->localPosition.y;
    EXPECT_GT(atRest, 160) << "it glides on";
    Wait(1);
    // Exact equality: the glide must come to a full stop, not creep on by tiny amounts.
    EXPECT_EQ(view->content->localPosition.y, atRest);
}

TEST_F(WidgetTest, TheWheelScrollsUpToTheEndsAndWhatIsClippedCannotBeReached) {
    const Ref<ScrollView> view = TallList();
    CountingButton(view->content, {0, -950});
    // Unscrolled, the button lies at 100 - 950 = -850, far below the view's lower edge at -100, so
    // the click must miss it.
    Click({0, -850});
    EXPECT_EQ(VisibleWidgets().size(), 1u);

    Send({PointerMoved{{0, 10}}, WheelTurned{-100}});
    EXPECT_EQ(view->Progress(), 1);
    // At the far end the content's position is 900, which brings the button to 900 - 950 = -50,
    // inside the view.
    Click({0, -50});
    EXPECT_EQ(clicks, 1);
    Send({WheelTurned{100}});
    EXPECT_EQ(view->Progress(), 0);
}

TEST_F(WidgetTest, TogglesAndDropdownsReportOnlyRealChanges) {
    std::vector<int> changes;
    const Ref<Toggle> first = Box(canvas, {0, 0}, {50, 50})->Add<Toggle>();
    const Ref<Toggle> second = Box(canvas, {100, 0}, {50, 50})->Add<Toggle>();
    first->group = second->group = canvas;
    first->onValueChanged.Connect([&](bool on) { changes.push_back(on); });
    // The toggle is off already, so nothing is reported.
    first->SetIsOn(false);
    Click({0, 0});
    // Within a group a click on the toggle that is on leaves it on, so the 0 that is heard comes
    // from the next click, which switches the second on and the first off.
    Click({0, 0});
    Click({100, 0});
    // Silent towards listeners, but the group still holds: the second goes off.
    first->SetIsOnSilently(true);
    EXPECT_THAT(std::exchange(changes, {}), ElementsAre(1, 0));
    EXPECT_FALSE(second->IsOn());

    const Ref<Dropdown> dropdown = Box(canvas, {0, 200}, {50, 50})->Add<Dropdown>();
    dropdown->onValueChanged.Connect([&](int index) { changes.push_back(index); });
    dropdown->buildList = [&](Ref<Node> list) {
        Box(list, {0, 100}, {50, 50})->Add<Button>()->onClick.Connect([&] { dropdown->Choose(1); });
    };
    dropdown->SetOptions({"a", "b", "c"});
    // Indices -1 and 7 lie outside the three options and are not reported; only 2 is.
    for (const int index : {-1, 7, 2}) dropdown->SetValue(index);
    dropdown->SetValueSilently(0);
    Click({0, 200});
    Click({0, 100});
    EXPECT_THAT(changes, ElementsAre(2, 1));
    EXPECT_FALSE(WidgetAt({0, 100})) << "the list has closed";
}

TEST_F(WidgetTest, ASliderFollowsThePointerWithinItsRange) {
    const Ref<Slider> slider = Box(canvas, {0, 0}, {200, 40})->Add<Slider>(0.0f, 10.0f, true);
    // The slider spans -100 to 100, so -57 is 43 / 200 of the way: 2.15 of 10, which the
    // whole-number setting makes 2.
    Down({-57, 0});
    EXPECT_EQ(slider->Value(), 2);
    // The drag still steers the slider with the pointer far off it, and the value stops at the
    // upper end.
    Up({340, 300});
    EXPECT_EQ(slider->Value(), 10);
}

TEST_F(WidgetTest, AFieldEditsFiltersAndEndsItsEditWhileReturnIsStillDown) {
    const Ref<InputField> field = Box(canvas, {0, 0}, {200, 40})->Add<InputField>(InputField::Content::Integer);
    std::vector<std::string> ends;
    field->onEndEdit.Connect(
        [&](const std::string& text) { ends.push_back(text + (Input::Pressed(Key::Return) ? "!" : "")); });
    field->SetText("77");

    Click({0, 0});
    // The first typing after the click replaces "77", and the letters and the point are filtered
    // out. Left then puts the caret before the 5, and Backspace removes the 2, leaving "15".
    Send({TextTyped{"1x2.5é"}});
    EXPECT_EQ(field->Value(), "125");
    Press(Key::Left);
    Press(Key::Backspace);
    Press(Key::Return);
    Send({TextTyped{"9"}});

    Click({0, 0});
    Send({TextTyped{"3"}});
    // Escape puts back the "15" from before this edit and still reports an end.
    Press(Key::Escape);

    Click({0, 0});
    Send({TextTyped{"-4"}});
    Click({0, 300});
    EXPECT_THAT(ends, ElementsAre("15!", "15", "-4"));
}

TEST_F(WidgetTest, LayoutsPlaceTheActiveChildrenAndFitThem) {
    const Ref<Node> panel = Box(canvas, {0, 0}, {110, 0});
    panel->pivot.y = 1;
    for (int i = 0; i < 4; ++i) Box(panel, {0, 0}, {50, 20});
    const std::vector<Ref<Node>> children = panel->Children();
    children[1]->SetActive(false);

    const Ref<Layout> column = panel->Add<RowLayout>(RowLayout::Direction::Down, 4.0f);
    column->fitsChildren = true;
    Frames();
    // Three active children of 20 and two gaps of 4 make 68; the last one's centre is at 20 + 4 +
    // 20 + 4 + 10 = 58 below the top.
    EXPECT_EQ(panel->size.y, 68);
    EXPECT_EQ(Vec2(children[3]->localPosition), Vec2(0, -58));

    column->SetEnabled(false);
    panel->Add<GridLayout>(Vec2(50, 20), Vec2(10))->Arrange();
    // Two columns fit, as 50 + 10 + 50 = 110. With the inactive child skipped, the third child
    // takes the second cell and the fourth starts a new row.
    EXPECT_EQ(Vec2(children[2]->localPosition), Vec2(30, -10));
    EXPECT_EQ(Vec2(children[3]->localPosition), Vec2(-30, -40));
}

}  // namespace
}  // namespace frelbix
