// The sand shovel exchanges any two blocks. Two shovels do the same work, one for each block, the second a little
// after the first: lift the block, carry it to the other's cell, and put it down.
#include <memory>

#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/object_utils.h"
#include "board/tile_object.h"
#include "core/audio_manager.h"
#include "core/pools.h"
#include "engine/draw/sprite.h"
#include "engine/node.h"
#include "engine/timer.h"
#include "engine/tween.h"
#include "level/game_manager.h"
#include "match/match_manager.h"
#include "platform/log.h"
#include "turn/input_manager.h"
#include "ui/ingame/tutorial_manager.h"
#include "ui/popups/item_use_popup.h"

namespace frelbix {
namespace {

// Matches the gap between Carry and PutDown in the timetable of ExchangeWithShovels: 0.417 to
// 0.917 for the first shovel, 0.617 to 1.117 for the second. A longer carry would be cut off short
// of the cell.
constexpr float kCarrySeconds = 0.5f;

// One block's journey. The block itself is hidden on the way; the shovel carries a likeness.
class Shovel {
public:
    Shovel(Ref<HexaObject> block, DataPos destination) : block(block), destination(destination) {}

    void Lift() {
        AudioManager::PlayEffect(SoundCommon::INGAME_ITEM_SHOVEL_UP);
        Show("FX_ToyShovelA", block->Cell());
        block->SetActive(false);
    }

    void Carry() { Tween::LocalMove(effect, ObjectUtils::GetPos(destination), kCarrySeconds); }

    void PutDown() {
        AudioManager::PlayEffect(SoundCommon::INGAME_ITEM_SHOVEL_DOWN);
        // The effect goes back to a pool, so a carry that is still running must end here, or it
        // could move a node that has been handed out again.
        Tween::KillAll(effect);
        GameUIPool().Despawn(effect);
        Show("FX_ToyShovelB", destination);
    }

    // Needs the registry to have been exchanged already, because it reports the destination as
    // changed and the block must be filed there by then.
    void Leave() {
        GameUIPool().Despawn(effect);
        block->SetActive(true);
        block->node->localPosition = {ObjectUtils::GetPos(destination), 0};
        MatchManager::Instance()->AddChangedPosition(destination);
    }

private:
    void Show(const char* effectName, DataPos cell) {
        effect = GameUIPool().Spawn(effectName);
        effect->localPosition = ObjectUtils::GetPosFX(cell);
        effect->Find("Block")->Get<Sprite>()->picture = block->objImg->picture;
        // A block without a bubble gets an empty picture, which wipes whatever layer the pooled
        // effect showed in an earlier use.
        effect->Find("Block/LayerImage")->Get<Sprite>()->picture =
            block->IsBubble() ? block->LayerImg->picture : Picture();
    }

    Ref<HexaObject> block;
    DataPos destination;
    Ref<Node> effect;
};

void ShowFirstChoice(Ref<HexaObject> block, bool isTutorial) {
    if (const Ref<TileObject> tile = block->Tile()) {
        if (!isTutorial) tile->HintObjectSetActive(true);
        block->StartWildAni(false);
    }
    if (isTutorial) {
        TutorialManager::Instance()->CLoseNextStep();
        block->SetTutorialBlock();
    }
}

}  // namespace

void InputManager::UseSapItem(Ref<HexaObject> block, bool isTutorial) {
    Log::Info("cdc sap");
    // A second tap on the first choice is ignored, so the choice stands until another block is
    // tapped.
    if (isItemActive || block == shovelObject) return;
    if (!shovelObject) {
        shovelObject = block;
        ForgetPicks();
        ShowFirstChoice(block, isTutorial);
        return;
    }

    shovelObject->InitBlock();
    if (isTutorial) TutorialManager::Instance()->CLoseNextStep();
    if (const Ref<TileObject> tile = shovelObject->Tile()) tile->HintObjectSetActive(false);
    BeginUse();
    ExchangeWithShovels(shovelObject, block);
}

// The second shovel runs 0.2 s behind the first throughout. In seconds, first and second: lift at
// 0 and 0.2, carry at 0.417 and 0.617, put down at 0.917 and 1.117, leave at 1.334 and 1.534.
void InputManager::ExchangeWithShovels(Ref<HexaObject> first, Ref<HexaObject> second) {
    // Both destinations are read before the blocks change cells. The shovels are shared because
    // this method returns at once, and the copies held by the timers keep them alive until the
    // last step.
    const auto leading = std::make_shared<Shovel>(first, second->Cell());
    const auto trailing = std::make_shared<Shovel>(second, first->Cell());

    leading->Lift();
    Timer::After(0.2f, [=] { trailing->Lift(); });
    Timer::After(0.417f, [=] {
        leading->Carry();
        Tools::Spend(Tool::SandShovel);
    });
    Timer::After(0.617f, [=] { trailing->Carry(); });
    Timer::After(0.917f, [=] { leading->PutDown(); });
    Timer::After(1.117f, [=] {
        trailing->PutDown();
        // Waits until both shovels have put down; up to here each block is still filed at its old
        // cell.
        CreateManager::Instance()->ConvertBlockData(first->Cell(), second->Cell());
    });
    Timer::After(1.334f, [=] {
        ItemUsePopup::Instance()->Close();
        GameManager::Instance()->SetItemUse(false, Tool::None);
        leading->Leave();
    });
    Timer::After(1.534f, [=, this] {
        trailing->Leave();
        GameManager::Instance()->InitTile();
        ResetShovelObject();
        EndUse(Tool::SandShovel);
        SetPhase(EventType::Sap_End);
    });
}

void InputManager::ResetShovelObject() {
    // The field is emptied before InitBlock runs, so a repeated call, or one with nothing chosen,
    // does nothing.
    if (shovelObject) std::exchange(shovelObject, nullptr)->InitBlock();
}

}  // namespace frelbix
