// What the level asks of the player, shown for a moment by the level's intro.
#pragma once

#include "platform/picture.h"
#include "ui/popup/popup_singleton.h"
#include "ui/popups/goal_layouts.h"

namespace frelbix {

class InGameStartPopup : public PopupSingleton<InGameStartPopup> {
public:
    GoalLayouts goals;
    Ref<Text> levelText;
    Ref<Text> ScoreGoalText;

    void ShowPopup();
    void Close() { CloseThen(Lift::IfNoneWaits); }

private:
    void InitPopup();
    void ShowTileGoals();
    int GetSandTileCount();

    bool isColorTile = false;
};

// A start popup whose content is all in its template.
template <class T>
class FixedStartPopup : public PopupSingleton<T> {
public:
    void ShowPopup() {
        if (this->BeginShow(POPUP_INGAMESTART, PopupSkeleton::Block::Nothing)) this->Open();
    }
    void Close() { this->CloseThen(PopupSkeleton::Lift::IfNoneWaits); }
};

class InGameStartPopup_Block : public FixedStartPopup<InGameStartPopup_Block> {};
class InGameStartPopup_Jack : public FixedStartPopup<InGameStartPopup_Jack> {};
class InGameStartPopup_Paper : public FixedStartPopup<InGameStartPopup_Paper> {};
class InGameStartPopup_PocketBall : public FixedStartPopup<InGameStartPopup_PocketBall> {};
class InGameStartPopup_Pogo : public FixedStartPopup<InGameStartPopup_Pogo> {};
class InGameStartPopup_Slime : public FixedStartPopup<InGameStartPopup_Slime> {};
class InGameStartPopup_TopSpin : public FixedStartPopup<InGameStartPopup_TopSpin> {};

}  // namespace frelbix
