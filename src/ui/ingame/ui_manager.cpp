/*
 * Handles presses on the tool bar and the buttons around it, and shows or hides the skip button.
 * Tool, pause and help presses pass through TakesPresses, which reads the turn phase and global
 * flags shared with the rest of the game. An accepted tool press leads to the shop or to Arm, and
 * arming sets a flag that blocks further presses. The skip button has its own guard, isSkip, which
 * InitPositions clears.
 */
#include "ui/ingame/ui_manager.h"

#include <algorithm>

#include "board/create_manager.h"
#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "engine/animation/animator.h"
#include "engine/game_time.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "level/game_manager.h"
#include "level/game_play.h"
#include "services/network_manager.h"
#include "turn/hint_manager.h"
#include "ui/ingame/tutorial_manager.h"
#include "ui/popups/in_game_option_popup.h"
#include "ui/popups/item_shop_popup.h"
#include "ui/popups/item_use_popup.h"
#include "ui/popups/tutorial_play_popup.h"

namespace frelbix {
namespace {

constexpr float kBelowScreen = -1500;
constexpr float kSkipButtonY = -595;
constexpr float kSkipTimeScale = 5;

bool TakesPresses() {
    return CurrentPhase() == EventType::ReadyInput && !GameGlobalData.isCheckingTurn && !GameGlobalData.isUseInGameItem;
}

void Arm(Tool tool) {
    HintManager::Instance()->StopHint();
    GameManager::Instance()->SetItemUse(true, tool);
    ItemUsePopup::Instance()->ShowPopup(tool);
    Tools::SetArmed(tool, true);
    // From here on TakesPresses refuses presses, until code elsewhere clears the flag.
    GameGlobalData.isUseInGameItem = true;
}

bool IsFreeInTutorial(Tool tool) {
    if (!GameGlobalData.isTutorial) return false;
    const auto& user = NetworkManager::Instance()->userInfo;
    const int id = static_cast<int>(tool);
    // Only the tool that the running tutorial teaches can be free, and only while the player's
    // item list has an entry with its id.
    if (!user || TutorialManager::Instance()->itemTutoIndex != id) return false;
    return std::ranges::count(user->myItemList, id, &MyItem_Json::iid) > 0;
}

}  // namespace

void UIManager::BotUIInit() {
    ShowIf(*object5, CreateManager::Instance()->isHaveTile);
    ShowStocks(slots);
    // Outside a tutorial IsFreeInTutorial is false for every tool, so this clears the free marks.
    // In a tutorial they are left alone here.
    if (!GameGlobalData.isTutorial) InitFreeCheck();
}

void UIManager::InitPositions() {
    for (const Tool tool : kTools) {
        ItemShopPopup::Instance()->flyTargets[tool] = slots[Tools::SlotOf(tool)].rect->WorldPosition();
    }
    StopPunchGunAnimation();
    HideSkipButton();
    isSkip = false;
}

void UIManager::UseItem(Tool tool) {
    if (!TakesPresses()) return;
    AudioManager::PlayEffect(SoundCommon::BUTTON_CLICK);
    StopPunchGunAnimation();
    // StopPunchGunAnimation does not touch this flag, so it must be cleared as well or the waving
    // would count as still wanted.
    isShowAni = false;
    if (!Tools::HasSlot(tool)) return;

    // A tool that has stock but is already armed falls through both branches: the press only
    // clicks and ends the waving.
    if (Tools::Stock(tool) < 1) {
        ItemShopPopup::Instance()->CurrentItem = tool;
        ItemShopPopup::Instance()->ShowPopup();
    } else if (!Tools::IsArmed(tool)) {
        Arm(tool);
    }
}

void UIManager::PauseButton() {
    if (!TakesPresses()) return;
    if (!std::exchange(GameGlobalData.isCheat, true)) GamePlay::Instance()->devObject->SetActive(true);
    AudioManager::PlayEffect(SoundCommon::BUTTON_CLICK);
    InGameOptionPopup::Instance()->ShowPopup();
}

void UIManager::ClickObstacleTutorialButton() {
    if (!TakesPresses()) return;
    HintManager::Instance()->StopHint();
    TutorialPlayPopup::Instance()->isShowButton = true;
    TutorialPlayPopup::Instance()->ShowPopup();
}

void UIManager::ShowPunchGunAnimation() {
    isShowAni = true;
    object1->Play("WAVE");
}

void UIManager::StopPunchGunAnimation() {
    object1->Stop();
}

void UIManager::ShowSkipButton() {
    if (isSkip) return;
    SkipObject->SetActive(true);
    // The button starts below the screen and slides up to -595 in 1 second, while the bar sinks to
    // -1500 in half that time.
    SkipObject->SetAnchoredPosition({SkipObject->AnchoredPosition().x, kBelowScreen});
    Tween::LocalY(SkipObject, kSkipButtonY, 1.0f);
    Tween::LocalY(BotUIRect, kBelowScreen, 0.5f);
}

void UIManager::ClickSkipButton() {
    // The old value is tested while the new one is stored, so only the first click speeds up time;
    // ShowSkipButton then does nothing until the flag is reset.
    if (std::exchange(isSkip, true)) return;
    Time::SetScale(kSkipTimeScale);
    HideSkipButton();
}

void UIManager::HideSkipButton() {
    SkipObject->SetActive(false);
}

void UIManager::SetDepth(Tool tool) {
    if (Tools::HasSlot(tool)) slots[Tools::SlotOf(tool)].rect->localPosition.z = liftedSlotDepth;
}

void UIManager::InitDepth() {
    for (const ToolSlot& slot : slots) slot.rect->localPosition.z = 0;
}

void UIManager::InitFreeCheck() {
    for (std::size_t index = 0; index < kTools.size(); ++index) {
        // Slots and tools share the index here, so slots must be in the order of kTools.
        ShowFree(slots[index], IsFreeInTutorial(kTools[index]));
    }
}

}  // namespace frelbix
