/*
 * Turns the pointer into swaps and tool uses. After the hint and idle steps of the frame, and only
 * while the board is open, one of three readers gets the pointer: the tutorial's, the aiming one
 * or plain play. Plain play remembers its first block in pickedBlock and the tutorial in
 * tutorialTarget, and both swap through RequestSwap. Aiming keeps its own set of marked blocks,
 * which ClearAim empties.
 */
#include "turn/input_manager.h"

#include "board/hexa_object.h"
#include "board/object_utils.h"
#include "core/game_global_data.h"
#include "core/pools.h"
#include "core/popup_define.h"
#include "core/timeline_manager.h"
#include "destruction/block_traits.h"
#include "destruction/destroy_manager.h"
#include "engine/component.h"
#include "engine/input.h"
#include "engine/node_state.h"
#include "engine/pick.h"
#include "level/game_manager.h"
#include "platform/log.h"
#include "turn/hint_manager.h"
#include "turn/move_manager.h"
#include "turn/tool_targets.h"
#include "ui/ingame/tutorial_manager.h"

namespace frelbix {
namespace {

constexpr float kFingerDepth = -1900;

// The tools that follow the pointer and act on release, with what they look like meanwhile.
struct AimedTool {
    Tool tool;
    const char* fingerEffect;
};
// A tool listed here is used on release by ReadAimGesture; one that is not listed is used by Press
// as soon as a block is touched.
constexpr AimedTool kAimedTools[] = {
    {Tool::PunchGun, "FX_PunchGunIdle"},
    {Tool::NetGun, "FX_NetGunIdle"},
    {Tool::Dart, "FX_DartIdle"},
};

// None when the pointer hits nothing, and also when the node it hits carries no block.
Ref<HexaObject> BlockUnderPointer() {
    const Ref<Node> hit = Pick(Input::PointerInWorld());
    return hit ? GetOn<HexaObject>(*hit) : nullptr;
}

bool IsDragging() {
    return Input::Held() && !GameGlobalData.isCheckingTurn && GameGlobalData.INGAME_STATE == GAME_PLAY;
}

// The flag alone is not enough: a forced search that found no move sets it too, and then there is
// no hint to restrict the player to.
bool IsHintForced() {
    const Ref<HintManager> hints = HintManager::Instance();
    return hints->isForceHint && hints->nowHintList;
}

// Needs a stored hint, so callers ask IsHintForced first.
bool IsHinted(const HexaObject& block) {
    const HintList& hint = *HintManager::Instance()->nowHintList;
    return block.Cell() == hint.moveBlock->Cell() || block.Cell() == hint.targetBlock->Cell();
}

bool IsPrescribed(const HexaObject& block) {
    return Contains(TutorialManager::Instance()->movePos, block.Cell());
}

void RequestSwap(Ref<HexaObject> from, Ref<HexaObject> to) {
    // Leaving ReadyInput closes the board to further gestures. The hint is stopped before the
    // swap, since its looping nudge would otherwise go on moving the block.
    SetPhase(EventType::Swap_Start);
    HintManager::Instance()->StopHint();
    MoveManager::Instance()->SwapBlock(from, to);
}

// The net gun reaches its triangle and the target, the punch gun the target alone.
BlockList BlocksInReach(Tool tool, Ref<HexaObject> target) {
    if (tool == Tool::Dart) return GetDartBlocks(target);
    BlockList blocks = tool == Tool::NetGun ? DestroyManager::GetTriangleOnlyBlocks(target) : BlockList();
    blocks.push_back(target);
    return blocks;
}

}  // namespace

void InputManager::OnFrame() {
    // This runs even while the board is closed. Coming before the pointer is read, it drops a
    // spoilt forced hint before that hint can restrict this frame's gesture.
    HintManager::Instance()->initHintManager();
    GameManager::Instance()->ShowJackIdle();
    GameManager::Instance()->ShowBallRoadFX();
    if (!IsBoardOpen()) return;

    if (GameGlobalData.isTutorial) return ReadTutorialGesture();
    for (const AimedTool& aimed : kAimedTools) {
        // Under a popup an aimed tool falls through to ReadSwapGesture, which ignores presses then
        // but still forgets the picked block on release.
        if (Tools::IsArmed(aimed.tool) && !POPUP_DEFINE.IsDisplayed())
            return ReadAimGesture(aimed.tool, aimed.fingerEffect);
    }
    ReadSwapGesture();
}

bool InputManager::IsBoardOpen() const {
    return CurrentPhase() == EventType::ReadyInput && !isItemActive;
}

void InputManager::ResetDownUpAttrs() {
    pickedBlock = nullptr;
}

// ---- Plain play

void InputManager::ReadSwapGesture() {
    if (Input::Pressed() && !POPUP_DEFINE.IsDisplayed()) {
        if (const Ref<HexaObject> block = BlockUnderPointer()) Press(block);
    } else if (pickedBlock && IsDragging() && !GameGlobalData.isUseInGameItem) {
        if (const Ref<HexaObject> block = BlockUnderPointer()) Enter(block);
    }
    if (Input::Released()) ResetDownUpAttrs();
}

void InputManager::Press(Ref<HexaObject> block) {
    // A forced hint comes before a tool: while it is up, a press here can only pick one of its two
    // blocks, and a press elsewhere clears the pick.
    if (IsHintForced()) {
        pickedBlock = IsHinted(*block) ? block : nullptr;
    } else if (const Tool tool = Tools::Armed(); tool != Tool::None) {
        UseTool(tool, block, false);
    } else {
        pickedBlock = block;
    }
}

void InputManager::Enter(Ref<HexaObject> block) {
    // These cases keep the pick, so the finger may rest on its block or slide across one that
    // cannot be swapped.
    if (block == pickedBlock || !block->Attr().isSwapAble || !pickedBlock->Attr().isSwapAble) return;
    const bool isAllowed = !IsHintForced() || IsHinted(*block);
    if (isAllowed && ObjectUtils::IsAroundPosition(pickedBlock->Cell(), block->Cell())) RequestSwap(pickedBlock, block);
    // Any other block ends the gesture, even if no swap came of it: after a slide to a block that
    // is not a neighbour, the player has to press again.
    ResetDownUpAttrs();
}

// ---- A tutorial step: its cells alone decide, and a release forgets nothing

void InputManager::ReadTutorialGesture() {
    const Ref<HexaObject> block = IsDragging() ? BlockUnderPointer() : nullptr;
    if (!block) return;

    // A cell that was touched before the step's tool was armed must not stand in the tool's way.
    if (!tutorialTarget || GameGlobalData.isUseInGameItem) {
        if (!POPUP_DEFINE.IsDisplayed()) PressInTutorial(block);
    } else if (block != tutorialTarget && IsPrescribed(*block)) {
        TutorialManager::Instance()->CloseTutorial();
        // The exchange empties tutorialTarget before the swap begins, so the next step starts
        // without a first cell.
        RequestSwap(std::exchange(tutorialTarget, nullptr), block);
    }
}

void InputManager::PressInTutorial(Ref<HexaObject> block) {
    if (!IsPrescribed(*block)) return Log::Info("no tuto");

    const Tool tool = Tools::Armed();
    if (tool == Tool::None) {
        // The first prescribed cell is only remembered; the swap follows when the pointer is held
        // over another one.
        tutorialTarget = block;
        return;
    }
    if (tool == Tool::SandShovel) Log::Info("tuto");
    UseTool(tool, block, true);
}

// ---- Aiming

void InputManager::ReadAimGesture(Tool tool, const char* fingerEffect) {
    if (Input::Pressed()) {
        isItemTouchDown = true;
        // An effect left from a press whose release was not read here is returned before a new one
        // is spawned.
        ResetItemFingerEffect();
        ItemFingerAniObject = GameUIPool().Spawn(fingerEffect);
    } else if (Input::Held()) {
        const Ref<HexaObject> block = BlockUnderPointer();
        // A block that the tool cannot be used on counts as none, which clears the aim.
        AimAt(tool, block && IsAbleToUseItem(*block) ? block : nullptr);
    } else if (Input::Released() && isItemTouchDown) {
        isItemTouchDown = false;
        ClearAim();
        ResetItemFingerEffect();
        // The target is looked up afresh and not taken from ItemMoveBlock. If there is no block,
        // or UseTool reports failure, the tool is cancelled.
        const Ref<HexaObject> block = BlockUnderPointer();
        if (!block || !UseTool(tool, block, false)) CancelItem();
    }
    if (ItemFingerAniObject) SetWorldPosition(*ItemFingerAniObject, {Input::PointerInWorld(), kFingerDepth});
}

void InputManager::AimAt(Tool tool, Ref<HexaObject> block) {
    // While the pointer stays on one block, or on none, the marks are left alone instead of being
    // spawned again each frame.
    if (block == ItemMoveBlock) return;
    if (tool == Tool::PunchGun && !ItemMoveBlock) Log::Info("tuto");
    ClearAim();
    if (!block) return;

    ItemMoveBlock = block;
    MoveListBlock = BlocksInReach(tool, block);
    for (const Ref<HexaObject>& aimed : MoveListBlock) {
        aimed->ItemMoveCheck();
        // An untouchable block in reach gets the check above but no mark.
        if (IsUntouchable(aimed)) continue;
        aimMarks.push_back(GameUIPool().Spawn("FX_AimMark"));
        LocalPosition(*aimMarks.back()) = ObjectUtils::GetPosFX(aimed->Cell());
    }
}

// Undoes all that AimAt has set up. With nothing aimed at, the lists are empty and nothing
// happens.
void InputManager::ClearAim() {
    for (const Ref<HexaObject>& aimed : MoveListBlock) aimed->ItemMoveChecInit();
    for (const Ref<Node>& mark : std::exchange(aimMarks, {})) GameUIPool().Despawn(mark);
    MoveListBlock.clear();
    ItemMoveBlock = nullptr;
}

void InputManager::ResetItemFingerEffect() {
    // The field is emptied as the effect goes back to the pool, so a second call does nothing and
    // ReadAimGesture stops moving it.
    if (ItemFingerAniObject) GameUIPool().Despawn(std::exchange(ItemFingerAniObject, nullptr));
}

}  // namespace frelbix
