// The only reader of the pointer on the board. It turns it into swaps, into the aiming and use of tools, and into the
// few moves that a tutorial step allows. There is no drag distance: a swap is asked for in the first frame in which
// the held pointer is over another block.
#pragma once

#include "board/block_list.h"
#include "core/singleton.h"
#include "level/tool.h"

namespace frelbix {

class HexaObject;

class InputManager : public Singleton<InputManager> {
public:
    bool isItemTouchDown = false;  // an aimed tool is pressed and not yet released
    bool isItemActive = false;     // a tool is at work; the board takes no input

    // Drops the swap gesture.
    void ResetDownUpAttrs();

    // A use costs no move. It returns at once and goes on by timers.
    void UsePunchGunItem(Ref<HexaObject> block, bool isTutorial);
    void UseSissorItem(Ref<HexaObject> block, bool isTutorial);
    void UseNetGunItem(Ref<HexaObject> block, bool isTutorial);
    void UseDartItem(Ref<HexaObject> block, bool isTutorial);
    // The first call chooses a block, the second exchanges it with another.
    void UseSapItem(Ref<HexaObject> block, bool isTutorial);

    // Puts the armed tool away unspent, unless it is already at work.
    void CancelItem();
    void ResetShovelObject();
    void ResetItemFingerEffect();

protected:
    void OnFrame() override;

private:
    bool IsBoardOpen() const;

    void ReadSwapGesture();
    void Press(Ref<HexaObject> block);
    void Enter(Ref<HexaObject> block);

    void ReadTutorialGesture();
    void PressInTutorial(Ref<HexaObject> block);

    void ReadAimGesture(Tool tool, const char* fingerEffect);
    void AimAt(Tool tool, Ref<HexaObject> block);
    void ClearAim();

    // False if the block is no target for the tool.
    bool UseTool(Tool tool, Ref<HexaObject> block, bool isTutorial);
    void BeginUse();
    void EndUse(Tool tool);
    void ForgetPicks();
    void ExchangeWithShovels(Ref<HexaObject> first, Ref<HexaObject> second);

    Ref<HexaObject> pickedBlock;     // where the swap gesture began
    Ref<HexaObject> tutorialTarget;  // the same within a tutorial step
    Ref<HexaObject> shovelObject;    // the sand shovel's first choice

    Ref<HexaObject> ItemMoveBlock;  // the block that is aimed at
    BlockList MoveListBlock;        // every block that the aimed tool would take
    std::vector<Ref<Node>> aimMarks;
    Ref<Node> ItemFingerAniObject;  // the tool that follows the pointer
};

}  // namespace frelbix
