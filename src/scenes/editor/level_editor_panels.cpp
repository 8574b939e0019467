/*
 * Builds the right column of the level editor: level settings, goals, drops by column, and a
 * tabbed card with a star calculator and random box weights. BuildSidePanels hands out the boxes
 * from top to bottom, and each builder adds a panel component and stores controls in its fields.
 * Goals and drops share EntryGrid, whose rows come from the makeRow callback and are laid out four
 * across by EntryPlace. The random weights use the same places for a fixed table of outcomes.
 */
#include <fmt/format.h>

#include "editor/level/side_panels.h"
#include "engine/node.h"
#include "scenes/editor/level_editor_views.h"

namespace frelbix::LevelEditorViews {
namespace {

constexpr int kEntriesAcross = 4;
constexpr Vec2 kEntryPitch{87, 34};

// From the middle of the grid's upper edge.
Vec2 EntryPlace(std::size_t index) {
    // Index 5 is column 1 of row 1: (1 - 1.5) * 87 = -43.5 and (-1 - 0.5) * 34 = -51. The cast to
    // float comes before the minus sign, because a negated size_t would wrap around to a huge
    // number.
    return Vec2(float(index % kEntriesAcross) - float(kEntriesAcross - 1) / 2, -float(index / kEntriesAcross) - 0.5f) *
           kEntryPitch;
}

// It goes to the right of a picture, in an entry of a grid.
Ref<InputField> EntryField(Ref<Node> entry, std::string name) {
    return EditorKit::NumberField(entry, std::move(name), {16, 0, 48, kControlHeight}, 5);
}

Ref<Node> Entry(Ref<Node> parent, std::string name, std::size_t index) {
    const Vec2 at = EntryPlace(index);
    return Kit::Group(parent, std::move(name), {at.x, at.y, kEntryPitch.x, kEntryPitch.y});
}

// The rows are named "<name>_1" and so on, and their inputs "<inputName>_1".
Ref<ItemRows> EntryGrid(Ref<Node> card, std::string name, std::string inputName, float y, int rowsInView,
                        const char* whenEmpty) {
    const Vec2 size = kEntryPitch * Vec2(kEntriesAcross, rowsInView);
    const Ref<ScrollView> view = Form::ScrollArea(card, name + "_list", {0, y, size.x + 16, size.y});
    const Ref<Text> hint = Hint(card, whenEmpty, {0, y, size.x, kEntryPitch.y}, Align::Center);
    const Ref<ItemRows> rows = view->node->Add<ItemRows>();
    // Captures by value, as the callback outlives this function. An entry's place depends on its
    // index and not on the count, so earlier entries stay put when more are added.
    rows->makeRow = [=](std::size_t index) {
        const Ref<Node> entry = Entry(view->content, fmt::format("{}_{}", name, index + 1), index);
        return ItemRows::Row{entry->Add<Widget>(), Kit::Icon(entry, "Picture", {}, {-26, 0}, 32),
                             EntryField(entry, fmt::format("{}_{}", inputName, index + 1))};
    };
    rows->onShown.Connect([=](std::size_t count) {
        // Adding kEntriesAcross - 1 rounds up to whole rows: 5 entries give 8 / 4 = 2 rows and a
        // height of 68. No entries give 0, and then the hint shows instead.
        view->content->size.y = kEntryPitch.y * float((count + kEntriesAcross - 1) / kEntriesAcross);
        hint->node->SetActive(count == 0);
    });
    return rows;
}

void BuildLevelPanel(Ref<Node> canvas, Box box) {
    const Ref<Node> card = Form::Card(canvas, "Level", box)->node;
    LevelPanel& panel = *card->Add<LevelPanel>();
    Form::Label(card, "ModeCaption", "Mode", {-147, 18, 50, kControlHeight}, Align::Left, Kit::kGold);
    panel.modeDropdown = EditorKit::ModeChoice(card, "mode", {-50, 18, 130, kControlHeight});
    Form::Label(card, "MovesCaption", "Moves", {52, 18, 60, kControlHeight}, Align::Right, Kit::kGold);
    panel.leftMoveInput = EditorKit::NumberField(card, "moves", {130, 18, 82, kControlHeight}, 4);
    panel.goalInput = EditorKit::StarFields(card, "star", -18);
}

void BuildGoalPanel(Ref<Node> canvas, Box box) {
    const Ref<Node> card = EditorKit::Section(canvas, "Goals", box);
    Hint(card, "Right click removes", {72, box.height / 2 - 15, 200, 20}, Align::Right);
    card->Add<GoalPanel>()->rows =
        EntryGrid(card, "goal", "goal_count", -12, 1, "Ctrl + click a palette item to add one");
}

void BuildDropPanel(Ref<Node> canvas, Box box) {
    const Ref<Node> card = EditorKit::Section(canvas, "Drops by column", box);
    const Ref<DropPanel> panel = card->Add<DropPanel>();
    const float top = box.height / 2;
    Form::PushButton(card, "copy_to_all_lines", "Copy to all", {116, top - 18, 112, 24},
                     Kit::Calls(panel, &DropPanel::SetUpAllButton));
    for (int line = 0; line < kVisualColumns; ++line) {
        // The integer division puts the middle column at 0 when the number of columns is odd; an
        // even number would shift the row half a step to the left.
        const Box place{38.5f * float(line - kVisualColumns / 2), top - 50, 35, 26};
        const Ref<Button> button = Kit::BareButton(card, fmt::format("line_{}", line), place,
                                                   Kit::Calls(panel, &DropPanel::LineSelectButton, line));
        const Box face{0, 0, place.width, place.height};
        panel->lineButton[line] = Form::Card(Kit::FaceOf(button), "Card", face, kWhite);
        Form::Label(Kit::FaceOf(button), "Label", std::to_string(line), face, Align::Center, Form::kWell);
    }
    panel->rows = EntryGrid(card, "drop", "drop_rate", top - 119, 3, "Shift + click a palette item to add one");
    Hint(card, "Enter applies a rate. Right click removes.", {0, 14 - top, box.width - 24, 20});
}

// The count is deduced from the button array, as a braced list cannot supply it. A list with too
// few texts still compiles and leaves null pointers at its end, so it must match the array in
// length.
template <std::size_t count>
void RadioRow(Ref<Node> page, std::array<Ref<Toggle>, count>& buttons, const char* name, float y,
              const std::array<const char*, count>& texts) {
    constexpr float kLeft = -76, kWidth = 252;
    const Ref<Node> group = Kit::Group(page, name);
    for (std::size_t i = 0; i < count; ++i) {
        // Any count fills the span from -76 to 172, the same as the difficulty field. Three
        // buttons are 252 / 3 - 4 = 80 wide, with centres at -36, 48 and 132.
        const Box box{kLeft + kWidth * (float(i) + 0.5f) / count - 2, y, kWidth / count - 4, kControlHeight};
        buttons[i] = Form::Tab(group, fmt::format("{}_{}", name, texts[i]), texts[i], box);
        buttons[i]->group = group;
    }
    buttons.front()->SetIsOnSilently(true);
}

void BuildCalculator(Ref<Node> page, float top) {
    const Ref<CalculatorPanel> panel = page->Add<CalculatorPanel>();
    const auto rowY = [top](float row) { return top - 18 - 35 * row; };
    for (float row = 0; const char* caption : {"Difficulty", "Board size", "Colours"})
        Hint(page, caption, {-127, rowY(row++), 90, 20});
    panel->difficultyDropdown = Form::Choice(page, "difficulty", {"Very easy", "Easy", "Normal", "Hard", "Very hard"},
                                             {48, rowY(0), 248, kControlHeight});
    RadioRow(page, panel->mapScaleButtons, "board_size", rowY(1), {"Large", "Medium", "Small"});
    RadioRow(page, panel->colorButtons, "colours", rowY(2), {"4", "5", "6", "7"});
    panel->lowLevelToggle = Form::CheckBox(page, "low_level", "Early level", {-92, rowY(3), 160, 22});
    panel->tutorialToggle = Form::CheckBox(page, "has_tutorial", "Has a tutorial", {88, rowY(3), 160, 22});
    Hint(page, "Add to the results", {-72, rowY(3.85f), 200, 20});
    panel->weightInput = EditorKit::StarFields(page, "star_offset", rowY(4.65f));
    Form::PushButton(page, "calculate_stars", "Calculate the star scores", {0, rowY(5.75f), 344, 32},
                     Kit::Calls(panel, &CalculatorPanel::ScoreGoalCalculator));
}

void BuildRandomWeights(Ref<Node> page, float top) {
    RandomPanel& panel = *page->Add<RandomPanel>();
    const Ref<Node> grid = Kit::Group(page, "Weights", {0, top});
    for (std::size_t index = 0; const RandomOutcome& outcome : kRandomOutcomes) {
        const Ref<Node> entry = Entry(grid, outcome.name, index);
        ItemPicture(entry, outcome.item, {-26, 0}, 0.34f);
        // Input i belongs to kRandomOutcomes[i], so the array needs a slot for each outcome and
        // follows the order of the table.
        panel.inputs[index++] = EntryField(entry, fmt::format("weight_{}", outcome.name));
    }
    // The first free place after the entries; with 9 outcomes it is in row 2, at y -85. The
    // checkbox reaches from -60 to 160, so that row has room for one entry beside it: a second
    // would span -87 to 0 and overlap.
    const float lastY = EntryPlace(std::size(kRandomOutcomes)).y;
    panel.checkMark = Form::CheckBox(grid, "apply_weights", "Use these weights", {50, lastY, 220, 22});
    Hint(grid, "What a box may hold. Saved with the main level.", {0, lastY - 33, 344, 20});
}

void BuildTabbedPanel(Ref<Node> canvas, Box box) {
    const Ref<Node> card = Form::Card(canvas, "Tools", box)->node;
    const auto pages = Tabs(card, {0, box.height / 2 - 22, box.width - 2 * kGap, kControlHeight},
                            {{"star_calculator", "Star calculator"}, {"random_boxes", "Random boxes"}});
    BuildCalculator(pages[0], box.height / 2 - 42);
    BuildRandomWeights(pages[1], box.height / 2 - 42);
}

}  // namespace

void BuildSidePanels(Ref<Node> canvas, float left, float width) {
    float top = kTop;
    // Returns the next box down and moves top below it and its gap. From 310, a height of 80 sets
    // top to 222 and gives a centre of 222 + 8 + 40 = 270.
    const auto next = [&](float height) {
        top -= height + kGap;
        return Box{left + width / 2, top + kGap + height / 2, width, height};
    };
    BuildLevelPanel(canvas, next(80));
    BuildGoalPanel(canvas, next(70));
    BuildDropPanel(canvas, next(196));
    // The argument is worked out before next changes top, which is -60 by now. The height is
    // therefore 292, and the card ends exactly at kBottom.
    BuildTabbedPanel(canvas, next(top - kBottom));
}

}  // namespace frelbix::LevelEditorViews
