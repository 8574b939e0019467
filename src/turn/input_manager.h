// The only reader of the pointer on the board. It turns it into swaps, into the aiming and use of tools, and into the
// few moves that a tutorial step allows. There is no drag distance: a swap is asked for in the first frame in which
// the held pointer is over another block.
#pragma once

#include <array>

#include "board/block_list.h"
#include "core/singleton.h"
#include "turn/tool.h"

namespace frelbix {

class HexaObject;

class InputManager : public Singleton<InputManager> {
public:
    using BlockPair = std::array<Ref<HexaObject>, 2>;

    BlockPair downUpAttrs;     // the block that was pressed, and the one that the pointer entered
    BlockPair shovelObject;    // the sand shovel's two choices
    BlockPair tutorialObject;  // the pressed block of a tutorial step, and its partner

    bool isItemTouchDown = false;   // an aimed tool is pressed and not yet released
    bool isItemActive = false;      // a tool is at work; the board takes no input
    Ref<HexaObject> ItemMoveBlock;  // the block that is aimed at
    BlockList MoveListBlock;        // every block that the aimed tool would take
    Ref<Node> ItemFingerAniObject;  // the tool that follows the pointer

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
    // False if the press has used up the frame.
    bool Press(Ref<HexaObject> block);
    void Enter(Ref<HexaObject> block);

    void ReadTutorialGesture();
    // False for a block that the step does not allow.
    bool PressInTutorial(Ref<HexaObject> block);

    void ReadAimGesture(Tool tool);
    void AimAt(Tool tool, Ref<HexaObject> block);
    void ClearAim();

    void UseTool(Tool tool, Ref<HexaObject> block, bool isTutorial);
    void BeginUse();
    void EndUse(Tool tool);
    void ForgetPicks();
    void ExchangeWithShovels();
};

}  // namespace frelbix
