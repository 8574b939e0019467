// The bar below the board: five tool slots, the pause and help buttons, and the skip button that takes the bar's place
// during the finale. A slot arms its tool, or opens the item shop when the stock is empty.
#pragma once

#include "core/singleton.h"
#include "ui/ingame/tool_slot.h"

namespace frelbix {

class Animator;

class UIManager : public Singleton<UIManager> {
public:
    Ref<Node> BotUIRect;
    PerTool<ToolSlot> slots;
    Ref<Animator> object1;  // waves the punch gun at a player who is running out of moves
    Ref<Node> object5;      // shown only in levels with sand
    Ref<Node> SkipObject;
    float liftedSlotDepth = 0;  // from the bar to just in front of the tutorial's shade

    bool isSkip = false;
    bool isShowAni = false;  // the punch gun waves whenever the game waits, until a slot is pressed

    void BotUIInit();
    void InitPositions();

    void UseItem(Tool tool);
    void PauseButton();
    void ClickObstacleTutorialButton();

    void ShowPunchGunAnimation();
    void StopPunchGunAnimation();

    void ShowSkipButton();
    void ClickSkipButton();
    void HideSkipButton();

    // For a tool tutorial: SetDepth lifts one slot in front of the tutorial's shade, InitDepth puts all back.
    void SetDepth(Tool tool);
    void InitDepth();
    void InitFreeCheck();
};

}  // namespace frelbix
