/*
 * Shows and sells the starter pack in two forms. Each ShowPopup wakes the store, then writes the
 * price of a coin product as the "before" price and the pack's own as the "after" price. The
 * in-game form buys through Purchase, which calls GrantStarterPack on success; the plain form asks
 * the store directly and grants nothing.
 */
#include "ui/popups/starter_pack_popups.h"

#include "core/audio_manager.h"
#include "engine/draw/text.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/utf8.h"
#include "services/in_app_manager.h"
#include "services/local_data_manager.h"
#include "services/network_manager.h"
#include "ui/popups/purchase.h"

namespace frelbix {
namespace {

constexpr char kStarterPack[] = "frx_starter_pack";
constexpr char kPlainStarterPack[] = "pk_starter_pack";

void WakeStore() {
    const Ref<InAppManager> store = InAppManager::Instance();
    if (!store->IsReady && ThePlatform().device->IsNetworkReachable()) store->IniyIAP();
}

std::string PriceOf(std::string_view productId) {
    return InAppManager::Instance()->GetProductMoneyString(productId);
}

// "$2.99" becomes "$ 2.99".
std::string WithSignApart(std::string price) {
    // Stepping by character and not by byte keeps a sign of several bytes whole: "€2.99" becomes
    // "€ 2.99".
    return price.insert(Utf8::Next(price, 0), " ");
}

// Longer prices get a smaller font so that they take less room. "$ 12.99" has seven characters: as
// the first price it keeps size 36, as the second it drops from 50 to 40. Each length is measured
// before the string is moved away.
void ShowPrices(Text& beforeField, std::string before, Text& afterField, std::string after) {
    beforeField.fontSize = Utf8::Length(before) < 8 ? 36 : 32;
    beforeField.text = std::move(before);
    afterField.fontSize = Utf8::Length(after) < 7 ? 50 : 40;
    afterField.text = std::move(after);
}

// Runs only as the success callback of the purchase. It gives one of each tool in kTools and the
// coins, then marks the pack as bought and tells the server.
void GrantStarterPack() {
    const Ref<LocalDataManager> saved = LocalDataManager::Instance();
    for (const Tool tool : InGameStarterPackPopup::kTools) Tools::AddStock(tool, 1);
    saved->AddCoins(InGameStarterPackPopup::kCoins);
    saved->SetStarterPackBuy();
    NetworkManager::Instance()->BuyPackage();
}

}  // namespace

void InGameStarterPackPopup::ShowPopup() {
    if (!BeginShow(POPUP_STARTERPACK)) return;
    WakeStore();
    ShowPrices(*priceBeforeText, WithSignApart(PriceOf("frx_coin_230")), *priceAfterText,
               WithSignApart(PriceOf(kStarterPack)));
    Open();
}

void InGameStarterPackPopup::BuyButton() {
    if (isTween) return;
    AudioManager::PlayEffect(SoundCommon::BUTTON_CLICK);
    Purchase(kStarterPack, GrantStarterPack);
}

void StarterPackPopup::ShowPopup() {
    if (!BeginShow(POPUP_STARTERPACK, Block::Nothing)) return;
    WakeStore();
    ShowPrices(*priceBeforeText, PriceOf("pk_coin_230"), *priceAfterText, PriceOf(kPlainStarterPack));
    Open();
}

// The store does not sell this product, so the purchase can only fail and there is nothing to grant.
void StarterPackPopup::BuyButton() {
    if (isTween) return;
    AudioManager::PlayEffect(SoundCommon::BUTTON_CLICK);
    InAppManager::Instance()->PurchaseItem(
        kPlainStarterPack, [](const PurchaseEvent&) {}, [](const Product&, PurchaseFailureReason) {});
}

}  // namespace frelbix
