/*
 * Offers more moves for coins when the player has run out, with the state of each goal taken from
 * the goal panel. Each way out is a close with its own follow-up: the fail effect, the added moves
 * or the trip to the coin shop. The coin counter is hidden while the popup opens and shown once it
 * is open.
 */
#include "ui/popups/comtinue_popup.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/node_state.h"
#include "goals/goal_manager.h"
#include "level/game_manager.h"
#include "level/slide_manager.h"
#include "services/admob_manager.h"
#include "services/local_data_manager.h"
#include "turn/move_manager.h"

namespace frelbix {
namespace {

void ShowCoinCounter(bool show) {
    SetActive(*GameManager::Instance()->CoinUI, show);
}

// The number of goals to mark, which picks the layout. The tile mode adds one slot for the tiles,
// or two if both paper kinds are counted, and caps the sum: one paper kind and 2 goals give 3,
// both kinds and 3 goals give 4 instead of 5.
std::size_t SlotCount(const GoalManager& panel) {
    const std::size_t goalCount = GameGlobalData.collectList.size();
    const std::size_t paperCount = panel.whitePaperCount >= 1 && panel.colorPaperCount >= 1 ? 2 : 1;
    switch (GameGlobalData.GAME_MODE) {
        case GAME_COLLECT: return goalCount;
        case GAME_POGOSTIC: return 1;
        case GAME_TILE:
            return goalCount < GoalLayouts::kMaxSlots ? std::min(paperCount + goalCount, GoalLayouts::kMaxSlots) : 0;
        default: return 0;
    }
}

}  // namespace

void ComtinuePopup::ShowPopup() {
    if (!BeginShow(POPUP_CONTINUE)) return;
    AdmobManager::ShowBanner("bottom");
    ShowCoinCounter(false);
    coinText->text = std::to_string(kPrice);
    ShowGoals();
    Open([] { ShowCoinCounter(true); });
}

void ComtinuePopup::ShowGoals() const {
    const GoalManager& panel = *GoalManager::Instance();
    const auto slots = goals.Show(SlotCount(panel));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].icon->picture = panel.slots[i].Icon();
        // A goal is met when its remaining count is exactly 0, so one of the two marks is on in
        // each slot.
        SetActive(*slots[i].check, panel.colCount[i] == 0);
        SetActive(*slots[i].fail, panel.colCount[i] != 0);
    }
    SetActive(*noGoalsObj, slots.empty());
}

void ComtinuePopup::ContinueButton() {
    if (isTween) return;
    AudioManager::PlayEffect(SoundCommon::BUTTON_CLICK);
    // Exactly 30 coins are enough.
    if (LocalDataManager::Instance()->myCoin >= kPrice) return ClickFreeMoveButton();
    Close2();
    // The shop is added last and so comes up first, and this popup returns after it. Both are
    // queued before the close animation ends, which keeps the blocker up in between.
    POPUP_DEFINE.Add(POPUP_CONTINUE);
    POPUP_DEFINE.Add(POPUP_COINSHOP);
}

void ComtinuePopup::ClickFreeMoveButton() {
    if (isTween) return;
    const Ref<LocalDataManager> saved = LocalDataManager::Instance();
    // The balance is not checked here; ContinueButton does that before it calls. Close1 raises
    // isTween at once, so a second click during the animation does not charge again.
    saved->AddCoins(-kPrice);
    Close1();
    AdmobManager::HideBanner();
}

void ComtinuePopup::Close() {
    CloseThen(Lift::Always, [] {
        ShowCoinCounter(false);
        SlideManager::Instance()->ShowFailEffect();
    });
}

void ComtinuePopup::Close1() {
    ForceCloseThen(Lift::Always, [] {
        ShowCoinCounter(false);
        MoveManager::Instance()->Add5MoveCount();
    });
}

void ComtinuePopup::Close2() {
    ForceCloseThen(Lift::IfNoneWaits, [] {
        // The counter stays visible if the starter pack is among the waiting popups.
        if (!POPUP_DEFINE.IsContain(POPUP_STARTERPACK)) ShowCoinCounter(false);
    });
}

}  // namespace frelbix
