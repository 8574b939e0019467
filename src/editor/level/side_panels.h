// The panels beside the board, which edit everything else that a level has.
#pragma once

#include <functional>
#include <string>

#include "core/singleton.h"
#include "editor/level/item_rows.h"
#include "editor/level/random_weights.h"
#include "editor/level/score_calculator.h"

namespace frelbix {

class Dropdown;
class Image;
class Toggle;

// The mode, the moves and the star scores.
class LevelPanel : public Singleton<LevelPanel> {
public:
    Ref<Dropdown> modeDropdown;
    Ref<InputField> leftMoveInput;
    std::array<Ref<InputField>, 3> goalInput;

    void ShowStars(const std::array<int, 3>& stars);

protected:
    void OnCreate() override;

private:
    void LoadLevelGoal();
    std::function<void(int)> CountOf(std::string label, std::function<int&()> count);
};

class GoalPanel : public Singleton<GoalPanel> {
public:
    Ref<ItemRows> rows;

    // Adds the item as a goal, or removes it if it is one.
    void CollectViewerCheck(int item);
    void RemoveCollectObject(std::size_t row);

protected:
    void OnCreate() override;

private:
    void Show();
};

// The entries of one drop line at a time.
class DropPanel : public Singleton<DropPanel> {
public:
    Ref<ItemRows> rows;
    std::array<Ref<Image>, kVisualColumns> lineButton;
    int selectedLine = 0;

    void LineSelectButton(int line);
    // Adds the item to the line, or removes it if it is there. Either way the rates become even.
    void DropRateViewerCheck(int item);
    void RemoveDropRateObject(std::size_t row);
    // Copies the line's entries to all the others.
    void SetUpAllButton();

protected:
    void OnCreate() override;

private:
    LineDrop& Line() const;
};

class RandomPanel : public Component {
public:
    std::array<Ref<InputField>, std::size(kRandomOutcomes)> inputs;
    Ref<Toggle> checkMark;

protected:
    void OnCreate() override;

private:
    void InitInputField();
};

class CalculatorPanel : public Component {
public:
    Ref<Dropdown> difficultyDropdown;
    std::array<Ref<Toggle>, 3> mapScaleButtons;
    std::array<Ref<Toggle>, ScoreCalculator::kMostColors - ScoreCalculator::kFewestColors + 1> colorButtons;
    Ref<Toggle> lowLevelToggle, tutorialToggle;
    std::array<Ref<InputField>, 3> weightInput;

    // Always for the main level.
    void ScoreGoalCalculator();

protected:
    void OnCreate() override;

private:
    void Preset();
};

}  // namespace frelbix
