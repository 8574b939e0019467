/*
 * Builds the coin shop: a row with a price button for each pack, the player's balance, and a close
 * button. The rows give the popup their price labels by pack index and give the tween their
 * buttons, while ShowsCoins keeps the balance in step with the stored coins.
 */
#include "core/game_utils.h"
#include "engine/node.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/popups/popups.h"
#include "services/local_data_manager.h"
#include "ui/popups/in_game_coin_shop_popup.h"

namespace frelbix {
namespace {

using namespace Kit;

constexpr float kRowPitch = 136;

// The scene's own counter is hidden or under the shade while the shop is open. The purse changes only when something
// else runs, so a shop left open stands still.
class ShowsCoins : public Component {
protected:
    // Needs a Text on its own node. When the number differs it is written and the component stays
    // awake, so the next late frame finds both equal and only then rests.
    void OnLateFrame() override {
        std::string coins = std::to_string(LocalDataManager::Instance()->myCoin);
        Text& shown = *Get<Text>();
        if (shown.text == coins) return RestUntilChange(kLateFrame);
        shown.text = std::move(coins);
    }
};

void BuildCoinShop(Ref<Node> root, Ref<InGameCoinShopPopup> popup) {
    const PopupFrame frame = Frame(root, *popup, {620, 890}, "CoinShop_Title", Hue::Orange);
    PopupTween& tween = *frame.tween;
    int pack = 0;
    // Walks the addresses of the tween's button slots so that each row can fill its own. `pack`
    // counts along from 0 as the index, while node and icon names count from 1.
    for (Ref<Node>* bouncing : {&tween.Button1, &tween.Button2, &tween.Button3, &tween.Button4, &tween.Button5}) {
        const std::string number = std::to_string(pack + 1);
        // The rows stand at y = 290, 154, 18, -118 and -254; at 124 high they leave gaps of 12.
        const Ref<Node> row =
            Panel(frame.panel, "Pack" + number, {0, 290 - kRowPitch * float(pack), 548, 124}, "ui/inset")->node;
        Icon(row, "Coins", "icon/coins_" + number, {-200, 0}, 116);
        Label(row, "Amount", GameUtils::SetCommaText(kCoinPacks[pack].coins), {-44, 0, 170, 60},
              {48, kInk, Align::Left});

        // Calls copies `pack` into the callback, so the increment below does not change which pack
        // this button buys.
        const Ref<Button> buy = TextButton(row, "buy" + number, "", {156, -2, 200, 88}, Hue::Green,
                                           Calls(popup, &InGameCoinShopPopup::BuyCoin, pack));
        popup->coinPriceText[pack] =
            Label(FaceOf(buy), "Price", "", {0, 4, 164, 56}, Outlined(36, DarkTone(Hue::Green)));
        *bouncing = WithClickSound(buy)->node;
        ++pack;
    }
    const Ref<Text> balance = CoinCounter(frame.panel, "Balance", {0, -374, 240, 56});
    balance->node->Add<ShowsCoins>();
    frame.AddCloseButton(Calls(popup, &InGameCoinShopPopup::Close));
}

}  // namespace

void RegisterCoinShop() {
    RegisterPopup<InGameCoinShopPopup>(BuildCoinShop);
}

}  // namespace frelbix
