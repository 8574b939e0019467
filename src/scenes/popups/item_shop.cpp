#include <fmt/core.h>

#include "engine/node.h"
#include "scenes/game/turn_views.h"
#include "scenes/kit/popup_frame.h"
#include "ui/popups/item_shop_popup.h"

namespace frelbix {
namespace {

using Kit::Hue;

constexpr const char* kSavings[ItemShopPopup::kOfferCount] = {nullptr, "20%", "30%"};

Ref<Node> AddExplanation(Ref<Node> panel, Tool tool) {
    const Ref<Node> explanation = Kit::Group(panel, std::string("About_") + Tools::Name(tool), {0, 160});
    Kit::Rays(explanation, {-185, 0}, 240);
    Kit::Icon(explanation, "Icon", Tools::Icon(tool), {-185, 0}, 150);
    Kit::LocalLabel(explanation, "Use", Tools::UseKey(tool), {100, 0, 350, 160}, {28, Kit::kInk, Align::Left});
    return explanation;
}

// The word under the percentage is read at a glance, so it is no smaller than the smallest text of the HUD, even in
// the longest language. It lies on the lower half of the badge, where the circle narrows: its ends may reach over the
// white rim, and its outline keeps them legible there. The badge stands over the next card's empty corner.
void AddSaleTag(Ref<Node> card, const char* saving) {
    constexpr float kBadge = 128;
    const Ref<Node> tag = Kit::Group(card, "Sale", {58, 142});
    tag->rotation = -12;
    tag->localPosition.z = -1;
    Kit::Icon(tag, "Badge", "ui/badge@red", {0, 0}, kBadge);
    Kit::Label(tag, "Saving", saving, {0, 14, 90, 40}, {32, kWhite});
    Kit::LocalLabel(tag, "Off", "ItemShop_Off", {0, -13, 106, 28}, Kit::Outlined(23, Kit::DarkTone(Hue::Red)));
}

// Returns the card.
Ref<Node> AddOffer(Ref<Node> panel, Ref<ItemShopPopup> shop, int number) {
    const auto index = static_cast<std::size_t>(number - 1);
    const float x = static_cast<float>(number - 2) * 190;
    const Ref<Node> card = Kit::Panel(panel, fmt::format("Offer{}", number), {x, -122, 178, 300}, "ui/inset")->node;
    shop->offers[index].image = Kit::Icon(card, "Icon", {}, {0, 66}, 96 + 12 * static_cast<float>(index));
    Kit::Label(card, "Pieces", fmt::format("x{}", ItemShopPopup::listCount[index]), {0, -20, 150, 52}, {42});
    if (kSavings[index]) AddSaleTag(card, kSavings[index]);

    const auto buy = Kit::TextButton(card, fmt::format("buy{}", number), "", {0, -98, 158, 78}, Hue::Green,
                                     [=] { shop->BuyItem(number); });
    Kit::Icon(Kit::FaceOf(buy), "Coin", "icon/coin", {-44, 4}, 42);
    shop->offers[index].coinText =
        Kit::Label(Kit::FaceOf(buy), "Price", "", {22, 4, 84, 48}, Kit::Outlined(34, Kit::DarkTone(Hue::Green)));
    return card;
}

}  // namespace

void BuildItemShopPopup(Ref<Node> root) {
    const auto shop = root->Add<ItemShopPopup>();
    const Kit::PopupFrame frame = Kit::Frame(root, *shop, {630, 630}, "");
    shop->ItemNameText = frame.title;
    frame.AddCloseButton([shop] { shop->Close(); });

    for (const Tool tool : kTools) shop->explanations[Tools::SlotOf(tool)] = AddExplanation(frame.panel, tool);
    frame.tween->Button1 = AddOffer(frame.panel, shop, 1);
    frame.tween->Button2 = AddOffer(frame.panel, shop, 2);
    frame.tween->Button3 = AddOffer(frame.panel, shop, 3);
}

}  // namespace frelbix
