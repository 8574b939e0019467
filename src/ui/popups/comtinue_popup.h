// Out of moves: shows which goals are met and sells five more moves.
#pragma once

#include "ui/popup/popup_singleton.h"
#include "ui/popups/goal_layouts.h"

namespace frelbix {

class ComtinuePopup : public PopupSingleton<ComtinuePopup> {
public:
    static constexpr int kPrice = 30;

    Ref<Text> coinText;
    GoalLayouts goals;
    // Stands in the goal area while that is empty, as in a score level.
    Ref<Node> noGoalsObj;

    void ShowPopup();
    // Buys the moves, or makes the trip to the coin shop and back.
    void ContinueButton();
    void ClickFreeMoveButton();
    // Gives up.
    void Close();
    // Plays on with five more moves, without charge.
    void Close1();
    // Steps aside for the coin shop.
    void Close2();

private:
    void ShowGoals() const;
};

}  // namespace frelbix
