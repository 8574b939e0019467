// Sells one tool for coins, in three offers, and flies what was bought to its slot. A player who is short of coins is
// taken to the coin shop and then brought back.
#pragma once

#include <array>
#include <map>

#include "level/tool.h"
#include "ui/popup/popup_singleton.h"

namespace frelbix {

class Image;
class Text;

class ItemShopPopup : public PopupSingleton<ItemShopPopup> {
public:
    static constexpr std::size_t kOfferCount = 3;
    static constexpr std::array<int, kOfferCount> listCount{1, 5, 10};

    struct OfferView {
        Ref<Image> image;  // the bought pieces set off from here
        Ref<Text> coinText;
    };

    Ref<Text> ItemNameText;
    std::array<OfferView, kOfferCount> offers;
    PerTool<Ref<Node>> explanations;

    Tool CurrentItem = Tool::None;
    // World positions, written by the tool bar.
    std::map<Tool, Vec2> flyTargets;

    void ShowPopup();
    void Close();
    // The offers are numbered from 1.
    void BuyItem(int offer);
    void OnItemBuyFailed();

private:
    void ShowOffers();
    void OnItemBuySuccessed(std::size_t offerIndex);
    // The other popup is pushed last, and so opens first.
    void ReturnAfter(PopupId other);

    std::array<int, kOfferCount> listPrice{};
};

}  // namespace frelbix
