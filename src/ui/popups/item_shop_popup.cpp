/*
 * Sells the tool in CurrentItem in three offers for coins. Opening copies that tool's prices into
 * listPrice, and a purchase reads them from there. A successful purchase adds the stock, takes the
 * coins, starts the earn effect and closes. If coins or the network are lacking, the popup closes
 * and queues itself behind the popup that helps.
 */
#include "ui/popups/item_shop_popup.h"

#include "core/audio_manager.h"
#include "core/game_constant.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/node_state.h"
#include "level/game_manager.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/local_data_manager.h"
#include "services/locale_manager.h"
#include "ui/reward/goods_earn_manager.h"

namespace frelbix {
namespace {

// The rows are indexed by Tools::SlotOf, so they must stay in the order of the slots. The columns
// are the offers from small to large.
constexpr PerTool<std::array<int, ItemShopPopup::kOfferCount>> kPrices{{
    {25, 100, 175},  // punch gun
    {40, 180, 315},  // sand shovel
    {50, 200, 350},  // dart
    {50, 200, 350},  // net gun
    {35, 140, 245},  // scissors
}};

// Translates a tool into the kind of goods that the earn effect shows. NONE means that no effect
// is played.
Goods::Type GoodsOf(Tool tool) {
    switch (tool) {
        case Tool::PunchGun: return Goods::Type::PUNCH_GUN;
        case Tool::SandShovel: return Goods::Type::SAND_SHOVEL;
        case Tool::Dart: return Goods::Type::CROSS_DART;
        case Tool::NetGun: return Goods::Type::NET_GUN;
        case Tool::Scissors: return Goods::Type::SCISSORS;
        case Tool::Ufo: return Goods::Type::UFO;
        case Tool::Turtle: return Goods::Type::TURTLE;
        case Tool::ThreeMoves: return Goods::Type::MOVE_3;
        default: return Goods::Type::NONE;
    }
}

}  // namespace

void ItemShopPopup::ShowPopup() {
    if (!BeginShow(POPUP_INGAMEITEMSHOP)) return;
    ShowOffers();
    SetActive(*GameManager::Instance()->CoinUI, true);
    Open();
}

void ItemShopPopup::Close() {
    // The counter that ShowPopup switched on goes off only after the animation, together with the
    // popup.
    CloseThen(Lift::IfNoneWaits, [] { SetActive(*GameManager::Instance()->CoinUI, false); });
}

void ItemShopPopup::ShowOffers() {
    // Exactly the explanation of the current tool stays on; the loop also switches off the one
    // from an earlier visit.
    for (const Tool tool : kTools) SetActive(*explanations[Tools::SlotOf(tool)], tool == CurrentItem);
    if (!Tools::HasSlot(CurrentItem)) return;

    LocaleManager::Instance()->SetString(ItemNameText, Tools::NameKey(CurrentItem));
    // The popup is reused within a scene, so the prices are set again at each opening.
    listPrice = kPrices[Tools::SlotOf(CurrentItem)];
    for (std::size_t i = 0; i < kOfferCount; ++i) {
        offers[i].image->picture = Tools::Icon(CurrentItem);
        offers[i].coinText->text = std::to_string(listPrice[i]);
    }
}

void ItemShopPopup::BuyItem(int offer) {
    if (isTween) return;
    AudioManager::PlayEffect(SoundCommon::BUTTON_CLICK);

    // Offers are numbered from 1. For the dart, offer 2 gives index 1 and costs 200 coins.
    const auto index = static_cast<std::size_t>(offer - 1);
    const Ref<LocalDataManager> store = LocalDataManager::Instance();
    // The checked access throws for an offer outside the list before anything is bought; offer 0
    // wraps to a huge index and is caught too. A balance equal to the price is enough.
    if (store->myCoin < listPrice.at(index)) return ReturnAfter(POPUP_COINSHOP);

    // Stock and coins change together, and only for a tool that has a slot.
    if (Tools::HasSlot(CurrentItem)) {
        Tools::AddStock(CurrentItem, listCount[index]);
        store->AddCoins(-listPrice[index]);
    }
    OnItemBuySuccessed(index);
}

void ItemShopPopup::OnItemBuySuccessed(std::size_t offerIndex) {
    // Only the effect depends on the kind of goods; the popup closes in either case. The stock has
    // already been added, so the effect does not have to deliver anything.
    if (const Goods::Type goods = GoodsOf(CurrentItem); goods != Goods::Type::NONE) {
        const GameVariables& tuning = LocalDataManager::Instance()->var;
        const CountValuePair& pieces = tuning.ItemShop.at(offerIndex);
        // The pieces fly from the picture of the bought offer to the target set for this tool.
        const Goods::Flight flight{WorldPosition(*offers[offerIndex].image->node), flyTargets[CurrentItem],
                                   GameConstant::EARN_GOODS_MOVE_AROUND_SPEED, tuning.ItemShopMoveSpeed};
        GoodsEarnManager::Instance()->ShowEarnEffect(
            goods, {node, pieces.count, tuning.ItemShopScaleInGame, pieces.time, flight});
    }
    Close();
}

void ItemShopPopup::OnItemBuyFailed() {
    // With the network reachable the popup simply stays open.
    if (!ThePlatform().device->IsNetworkReachable()) ReturnAfter(POPUP_CONNECTION);
}

void ItemShopPopup::ReturnAfter(PopupId other) {
    Close();
    // The other popup is added last and so comes first; the item shop then opens again. Both are
    // queued before the close animation ends, so the blocker stays up between them.
    POPUP_DEFINE.Add(POPUP_INGAMEITEMSHOP);
    POPUP_DEFINE.Add(other);
}

}  // namespace frelbix
