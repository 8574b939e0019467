/*
 * Keeps the panels beside the board and the level in step, in both directions. The editor's
 * levelShown signal, and loadStarted for the goal and drop rows, makes a panel fill itself from
 * the level, and what the designer enters is written straight back through Level(), MainLevel() or
 * the editor's randomWeights. No panel keeps a copy of the data, so a handler that changes a list
 * has to show its rows again afterwards. The calculator alone reads its input from the widgets at
 * the moment it runs, and then hands its stars to LevelPanel.
 */
#include "editor/level/side_panels.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/text_parse.h"
#include "editor/common/editor_console.h"
#include "editor/level/maptool_manager.h"
#include "editor/level/number_input.h"
#include "engine/draw/image.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/toggle.h"
#include "platform/log.h"

namespace frelbix {
namespace {

constexpr Color kSelectedLineColor{0.623f, 0.631f, 0.098f, 1};

MaptoolManager& Editor() {
    return *MaptoolManager::Instance();
}

// Looked up afresh on each call, because the level being edited changes while the panels live on.
// Handlers call this when they run and hold no reference from the time they were connected.
FRXLevel& Level() {
    return Editor().CurrentLevelData();
}

// Gives the index of the first entry for the item, or nothing, which the callers take as the sign
// to add it.
std::optional<std::size_t> RowOf(const std::vector<CountedItem>& entries, int item) {
    const auto found = std::ranges::find(entries, item, &CountedItem::item);
    return found == entries.end() ? std::nullopt : std::optional<std::size_t>(found - entries.begin());
}

// The index of the first button that is on. One of them has to be on, as the search otherwise ends
// one past the last index.
int ChosenOf(const auto& buttons) {
    return static_cast<int>(std::ranges::find_if(buttons, [](auto button) { return button->IsOn(); }) -
                            buttons.begin());
}

}  // namespace

// The game would play a negative count as it stands, so such a number is refused and the field shows the level again.
std::function<void(int)> LevelPanel::CountOf(std::string label, std::function<int&()> count) {
    // The handler outlives this call, so it owns its label and its getter. The getter is run only
    // when a number is accepted, and so finds the level of that moment.
    return [this, label = std::move(label), count = std::move(count)](int number) {
        if (number >= 0) return void(count() = number);
        Editor().console->Complain(fmt::format("Enter 0 or more for {}.", label));
        LoadLevelGoal();
    };
}

void LevelPanel::OnCreate() {
    Editor().levelShown.Connect([this] { LoadLevelGoal(); });
    modeDropdown->onValueChanged.Connect([](int mode) { Level().mode = mode; });
    OnNumberEntered(leftMoveInput, CountOf("the moves", []() -> int& { return Editor().MainLevel().leftMove; }));
    // The star is captured by value, since the handler runs long after the loop has ended.
    // Messages count from 1, the array from 0.
    for (std::size_t star = 0; star < goalInput.size(); ++star) {
        OnNumberEntered(goalInput[star], CountOf(fmt::format("star {}", star + 1),
                                                 [star]() -> int& { return Level().scoreGoal[star]; }));
    }
}

void LevelPanel::LoadLevelGoal() {
    modeDropdown->SetValueSilently(Level().mode);
    leftMoveInput->SetTextSilently(std::to_string(Level().leftMove));
    ShowStars(Level().scoreGoal);
}

void LevelPanel::ShowStars(const std::array<int, 3>& stars) {
    for (std::size_t star = 0; star < stars.size(); ++star)
        goalInput[star]->SetTextSilently(std::to_string(stars[star]));
}

void GoalPanel::OnCreate() {
    Editor().loadStarted.Connect([this] { Show(); });
    Editor().levelShown.Connect([this] { Show(); });
    rows->onNumber.Connect([this](std::size_t row, int count) {
        // Counts are held to 0 to 32767, so 40000 becomes 32767 and -5 becomes 0. Showing the rows
        // again replaces the typed number with the one that was kept.
        Level().goalObject.at(row).number = std::clamp(count, 0, int{INT16_MAX});
        Show();
    });
}

void GoalPanel::Show() {
    rows->Show(Level().goalObject);
}

void GoalPanel::CollectViewerCheck(int item) {
    std::vector<CountedItem>& goals = Level().goalObject;
    // Removal comes before the other checks, so an item that is already a goal can be taken off
    // even when the list is full.
    if (const auto row = RowOf(goals, item)) return RemoveCollectObject(*row);
    const ObjectType kind = Item::CollectObjectTranslation(item);
    if (kind == ObjectType{}) return Editor().console->Complain(fmt::format("{} cannot be a goal.", Item::Name(item)));
    // With kMostGoals reached, the list stays as it is and no message appears.
    if (goals.size() < kMostGoals) goals.push_back({item, kind});
    Show();
}

void GoalPanel::RemoveCollectObject(std::size_t row) {
    Level().goalObject.erase(Level().goalObject.begin() + std::ptrdiff_t(row));
    Show();
}

void DropPanel::OnCreate() {
    Editor().loadStarted.Connect([this] { LineSelectButton(0); });
    Editor().levelShown.Connect([this] { LineSelectButton(0); });
    rows->needsReturn = true;
    rows->onNumber.Connect([this](std::size_t row, int rate) {
        // The rows are shown again from the line, so that they display the rates as SetRate left
        // them.
        Line().SetRate(row, rate);
        rows->Show(Line().blocks);
    });
}

LineDrop& DropPanel::Line() const {
    return Level().line[selectedLine];
}

void DropPanel::LineSelectButton(int line) {
    // The old button loses its colour before selectedLine moves on, since afterwards its index is
    // gone. Choosing the same line again works too: its button turns white and is then coloured
    // again.
    lineButton[selectedLine]->color = kWhite;
    selectedLine = line;
    lineButton[selectedLine]->color = kSelectedLineColor;
    rows->Show(Line().blocks);
}

void DropPanel::DropRateViewerCheck(int item) {
    if (const auto row = RowOf(Line().blocks, item)) return RemoveDropRateObject(*row);
    const ObjectType kind = Item::DropObjectTranslation(item);
    if (kind == ObjectType{}) return Editor().console->Complain(fmt::format("{} cannot drop.", Item::Name(item)));
    Log::Info("cc : {}", item);
    Line().blocks.push_back({item, kind});
    // The rates are spread after the list has changed and before it is shown, so the new entry has
    // its share and the rows display the final rates.
    Line().SpreadRatesEvenly();
    rows->Show(Line().blocks);
}

void DropPanel::RemoveDropRateObject(std::size_t row) {
    Line().blocks.erase(Line().blocks.begin() + std::ptrdiff_t(row));
    Line().SpreadRatesEvenly();
    rows->Show(Line().blocks);
}

void DropPanel::SetUpAllButton() {
    // Each line gets its own copy, so later edits to one line leave the others alone. The selected
    // line is assigned to itself, which changes nothing.
    for (LineDrop& other : Level().line) other.blocks = Line().blocks;
}

void RandomPanel::OnCreate() {
    Editor().levelShown.Connect([this] { InitInputField(); });
    // The mark and the weights go to the editor and not into the level, so they carry over from
    // one level to the next.
    checkMark->onValueChanged.Connect([](bool on) { Editor().randomWeights.isApply = on; });
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        OnNumberEntered(inputs[i], [i](int weight) { Editor().randomWeights.weights[i] = weight; });
    }
}

void RandomPanel::InitInputField() {
    const RandomWeights& random = Editor().randomWeights;
    checkMark->SetIsOnSilently(random.isApply);
    for (std::size_t i = 0; i < inputs.size(); ++i) inputs[i]->SetTextSilently(std::to_string(random.weights[i]));
}

void CalculatorPanel::OnCreate() {
    Editor().levelShown.Connect([this] { Preset(); });
}

// A throwaway calculator judges the level, and its findings only set the buttons, which the
// designer may change before the scores are worked out. Six colours give index 6 - 4 = 2, the
// third button. The indexes hold only for a scale of 0 to 2 and for 4 to 7 colours.
void CalculatorPanel::Preset() {
    ScoreCalculator calculator;
    calculator.Preset(Level());
    mapScaleButtons[calculator.mapScale]->SetIsOn(true);
    colorButtons[calculator.numOfBlock - ScoreCalculator::kFewestColors]->SetIsOn(true);
}

void CalculatorPanel::ScoreGoalCalculator() {
    if (!Editor().IsLevelShown()) return;
    // The dropdown runs from hard to easy in reverse of the calculator's scale: option 0 gives |0
    // - 4| = 4, the easiest, and option 4 gives 0.
    ScoreCalculator calculator{.difficulty = std::abs(difficultyDropdown->Value() - ScoreCalculator::kEasiest),
                               .mapScale = ChosenOf(mapScaleButtons),
                               .numOfBlock = ChosenOf(colorButtons) + ScoreCalculator::kFewestColors,
                               .isLowLevel = lowLevelToggle->IsOn(),
                               .existTutorial = tutorialToggle->IsOn()};
    for (std::size_t star = 0; star < weightInput.size(); ++star) {
        // A weight that is empty or no number adds nothing.
        calculator.weightValue[star] = TryParseInt(weightInput[star]->Value()).value_or(0);
    }
    FRXLevel& level = Editor().MainLevel();
    level.scoreGoal = calculator.ScoreGoalCalculator(level);
    // Writing to the level does not refresh the fields by itself, so the new stars are passed on
    // to be shown.
    LevelPanel::Instance()->ShowStars(level.scoreGoal);
}

}  // namespace frelbix
