#include <glm/trigonometric.hpp>

#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/game_utils.h"
#include "core/pools.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/node.h"
#include "engine/random.h"
#include "level/game_manager.h"
#include "level/game_play.h"
#include "services/local_data_manager.h"
#include "services/network_manager.h"
#include "ui/popups/comtinue_popup.h"
#include "ui/popups/item_shop_popup.h"

namespace frelbix {
namespace {

constexpr float kShakeRandomnessDegrees = 90;
constexpr int kSecondsInHundredHours = 100 * 60 * 60;

const GameVariables& Tuning() {
    return LocalDataManager::Instance()->var;
}

// The stack is last in, first out: the coin shop opens next, and the popup comes back after it.
template <class Popup>
void StepAsideForCoinShop(PopupId id, void (Popup::*close)()) {
    Popup& popup = *Popup::Instance();
    if (popup.isTween) return;
    AudioManager::PlayEffect(SoundCommon::BUTTON_CLICK);
    (popup.*close)();
    POPUP_DEFINE.Add(id);
    GameGlobalData.CoinShopLocation = 0;
    POPUP_DEFINE.Add(POPUP_COINSHOP);
}

}  // namespace

// Each swing goes roughly back the way the last one came, and less far. A shake that is under way starts over.
void GamePlay::ShakeTopUI() {
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibratoShake) * durationShake));
    tweenTopUI.Kill();
    tweenTopUI = Tween::Sequence();
    float angle = Random::Decoration().Between(0, 360);
    for (int swing = 1; swing <= swings; ++swing) {
        const float reach = static_cast<float>(strengthShake * (swings - swing)) / static_cast<float>(swings - 1);
        angle += 180 + Random::Decoration().Between(-kShakeRandomnessDegrees, kShakeRandomnessDegrees);
        const Vec2 direction{std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
        tweenTopUI.Append(Tween::AnchoredMove(TopUIObject, kTopBarRest + direction * reach,
                                              durationShake / static_cast<float>(swings)));
    }
}

void GamePlay::CoinAlphaInEffect(float toAlpha) {
    if (std::exchange(showCoinAlpha, true)) return;
    // A fade-out that ran on would hide the new coin when it ends.
    coinFade.Kill();
    imgCoinAlpha->node->tint.a = 0;
    imgCoinAlpha->node->SetActive(true);
    coinFade = Tween::Fade(imgCoinAlpha->node, toAlpha, Tuning().EarnAlphaInTime);
}

// Each coin that lands starts the wait anew.
void GamePlay::CoinAlphaOutEffect() {
    coinWait.Stop();
    coinWait = StartRoutine(FadeCoinAfterWait());
}

Routine GamePlay::FadeCoinAfterWait() {
    if (Tuning().EarnAlphaWaitTime > 0) co_await Seconds(Tuning().EarnAlphaWaitTime);
    showCoinAlpha = false;
    const Ref<Node> coin = imgCoinAlpha->node;
    coinFade.Kill();
    coinFade = Tween::Fade(coin, 0, Tuning().EarnAlphaOutTime).OnComplete([coin] { coin->SetActive(false); });
}

void GamePlay::CheckSale() {
    const auto& sale = NetworkManager::Instance()->coinSaleInfo;
    SaleTimeObj->SetActive(sale && sale->remain_time > 0);
}

void GamePlay::RemainSaleTimeCal(int time) {
    SaleTimeText->text =
        time < kSecondsInHundredHours ? GameUtils::MakeHourTimeString(time) : GameUtils::SecToDHMS(time);
}

void GameManager::OnPressCoinButton() {
    if (POPUP_DEFINE.POPUP_STATE == POPUP_CONTINUE) {
        StepAsideForCoinShop(POPUP_CONTINUE, &ComtinuePopup::Close2);
    } else if (POPUP_DEFINE.POPUP_STATE == POPUP_INGAMEITEMSHOP) {
        StepAsideForCoinShop(POPUP_INGAMEITEMSHOP, &ItemShopPopup::Close);
    }
}

}  // namespace frelbix
