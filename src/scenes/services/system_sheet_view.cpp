/*
 * Draws the platform's waiting system sheets one at a time, and its banner, on a canvas of their
 * own. Each frame the view compares the shared SystemSheets with what it has on screen, opens the
 * front of the queue if nothing is open, and otherwise waits for a button, Escape or the end of an
 * advertisement. Every way out goes through Close, which clears the view's own state and then
 * reports the result with CloseFirst. With nothing waiting and nothing changed, it rests.
 */
#include "scenes/services/system_sheet_view.h"

#include "engine/game_time.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/pick.h"
#include "engine/scene.h"
#include "platform/platform.h"
#include "platform/system_sheets.h"
#include "scenes/depths.h"
#include "scenes/kit/kit.h"
#include "services/locale_manager.h"
#include "services/network_manager.h"

namespace frelbix {
namespace {

using Kit::Hue;

// How long an advertisement must stay open to count as completed, in real seconds.
constexpr float kAdSeconds = 3;
constexpr Vec2 kBannerSize{720, 44};

// Cooler and flatter than the game's own panels: these screens are the system speaking, not the game.
constexpr Color kPaper = Color::Hex(0xf4f6ff);
constexpr Color kPaperShadow = Color::Hex(0xdfe4f7);
constexpr Color kMutedInk = Color::Hex(0x5a6394);

SystemSheets& Sheets() {
    return *ThePlatform().systemSheets;
}

// Returns the Image rather than its node, so that a caller can keep it to drive fillAmount; the
// others take `->node` as a parent.
Ref<Image> Card(Ref<Node> parent, std::string name, Kit::Box box, Color color) {
    const Ref<Image> card = Kit::Panel(parent, std::move(name), box, "ui/box");
    card->color = color;
    return card;
}

// The number of coins is cut from the product id: "frx_coin_500" puts "500" into the coin text. An
// id without the prefix is presented as the starter pack, whatever it is.
void AddProductRow(Ref<Node> sheet, const Product& product) {
    constexpr std::string_view kCoinPackPrefix = "frx_coin_";
    const Ref<LocaleManager> locale = LocaleManager::Instance();
    const bool isCoinPack = product.id.starts_with(kCoinPackPrefix);
    const std::string name = isCoinPack
                                 ? locale->GetStr("Store_Sheet_Coins", {product.id.substr(kCoinPackPrefix.size())})
                                 : locale->GetStr("Store_Sheet_Starter_Pack");

    const Ref<Node> row = Card(sheet, "Product", {0, 70, 600, 130}, kPaperShadow)->node;
    Kit::Icon(row, "Icon", isCoinPack ? "icon/coins_2" : "icon/starter_pack", {-230, 0}, 104);
    locale->UpdateFont(Kit::Label(row, "Name", name, {-20, 0, 280, 90}, {36, Kit::kNavy, Align::Left}));
    Kit::Label(row, "Price", product.priceText, {205, 0, 150, 60}, {36, Kit::kNavy, Align::Right});
}

class SystemSheetView : public Component {
private:
    void OnFrame() override {
        const bool hasBannerChanged = ShowBanner();
        // Updated before the sheet may close, so that the Escape that closes it is not also taken by the screen behind.
        const bool isCovering = !Sheets().waiting.empty();
        // True just on the frame when the queue turns from empty to filled or back: with
        // wasCovering false and isCovering true, the exchange yields false, which differs from
        // true. isNetWorking is therefore written at those two moments and not on every frame.
        const bool hasCoverChanged = std::exchange(wasCovering, isCovering) != isCovering;
        if (hasCoverChanged) NetworkManager::Instance()->isNetWorking = isCovering;

        // Sheets and banners come only from the game's own calls.
        if (!isCovering && !hasCoverChanged && !hasBannerChanged) return RestUntilChange(kFrame);
        if (!isCovering) return;
        // Opening takes up this whole frame, so Escape and the advertisement's clock are first
        // looked at on the next one.
        if (!shown) return Open(Sheets().waiting.front());
        // Escape counts as not completed, for a purchase and an advertisement alike.
        if (Input::Pressed(Key::Escape)) return Close(false);
        if (progress) PlayAd();
    }

    // Tells whether it changed anything.
    bool ShowBanner() {
        // Nothing is built before the first banner is asked for. After that the node is kept, and
        // hiding it merely switches it off.
        if (!Sheets().banner && !banner) return false;
        const bool isNew = !banner;
        if (isNew) {
            banner = Kit::Fill(node, "AdBanner", {0, 0, kBannerSize.x, kBannerSize.y}, kPaper.WithAlpha(0.9f))->node;
            Kit::LocalLabel(banner, "Title", "Ad_Card_Title", {0, 0, 680, 34}, {22, kMutedInk});
        }
        const bool isShown = Sheets().banner.has_value();
        const float edge = (node->size.y - kBannerSize.y) / 2;
        // Places the strip flush with an edge: on a canvas 1280 high, edge is (1280 - 44) / 2 =
        // 618. An empty optional equals no position, so a hidden banner takes the bottom value.
        const float y = Sheets().banner == BannerPosition::Top ? edge : -edge;
        const bool changes = isNew || banner->IsActive() != isShown || banner->localPosition.y != y;
        banner->SetActive(isShown);
        banner->localPosition.y = y;
        return changes;
    }

    void Open(const SystemSheet& sheet) {
        const bool isPurchase = sheet.kind == SystemSheet::Kind::Purchase;
        shown = Kit::Shade(node, isPurchase ? "StoreSheet" : "AdCard", 0, isPurchase ? Kit::kShade : Kit::kNavy);
        // The pick shape spans the whole shade, so that a press beside the card still lands on the
        // sheet.
        shown->Add<PickShape>(PickShape::Box(shown->size));
        if (isPurchase) {
            AddPurchase(sheet.product);
        } else {
            AddAd(sheet.kind == SystemSheet::Kind::RewardedVideo ? "Ad_Card_Reward" : "Ad_Card_Interstitial");
        }
    }

    // Both buttons end in Close and differ just in the flag they pass: true for buying, false for
    // cancelling.
    void AddPurchase(const Product& product) {
        const Ref<Node> sheet = Card(shown, "Sheet", {0, 0, 660, 500}, kPaper)->node;
        Kit::LocalLabel(sheet, "Title", "Store_Sheet_Title", {0, 192, 600, 56}, {40, Kit::kNavy});
        AddProductRow(sheet, product);
        Kit::LocalLabel(sheet, "Notice", "Store_Sheet_No_Charge", {0, -50, 600, 76}, {26, kMutedInk});
        Kit::TextButton(sheet, "cancel", "Store_Sheet_Cancel", {-155, -165, 290, 100}, Hue::Grey, Closer(false));
        Kit::TextButton(sheet, "buy", "Store_Sheet_Buy", {155, -165, 290, 100}, Hue::Green, Closer(true));
    }

    void AddAd(std::string messageKey) {
        const Ref<Node> card = Card(shown, "Card", {0, 0, 600, 560}, kPaper)->node;
        Kit::Icon(card, "Icon", "icon/video", {0, 150}, 170);
        Kit::LocalLabel(card, "Title", "Ad_Card_Title", {0, 10, 540, 60}, {44, Kit::kNavy});
        Kit::LocalLabel(card, "Message", std::move(messageKey), {0, -90, 520, 110}, {28, kMutedInk});
        Card(card, "Track", {0, -210, 520, 24}, kPaperShadow);
        // Lies exactly over the track and starts empty. A set `progress` is also what tells
        // OnFrame that the open sheet is an advertisement.
        progress = Card(card, "Progress", {0, -210, 520, 24}, Color::Hex(0x2484f0));
        progress->fillAmount = 0;
        Kit::RoundButton(shown, "close", "icon/close", {290, 570}, Hue::Grey, Closer(false), 76);
        adStart = Time::RealNow();
    }

    // After 1.5 of the 3 seconds the bar is half full; at 3 seconds the advertisement closes
    // itself as completed.
    void PlayAd() {
        progress->fillAmount = static_cast<float>(Time::RealNow() - adStart) / kAdSeconds;
        if (progress->fillAmount >= 1) Close(true);
    }

    Callback Closer(bool completed) {
        return [this, completed] { Close(completed); };
    }

    // Needs an open sheet. The fields are emptied before CloseFirst, so the view is already ready
    // for another sheet when the platform hears the result. The next frame opens whatever then
    // stands at the front of the queue.
    void Close(bool completed) {
        shown->SetActive(false);
        std::exchange(shown, nullptr)->Destroy();
        // Left set, it would make OnFrame run PlayAd on a purchase sheet opened next, and the old
        // adStart would soon close that sheet as completed, as if the player had bought.
        progress = nullptr;
        Sheets().CloseFirst(completed);
    }

    Ref<Node> banner;
    // The shade of the open sheet with all its contents; null while none is open.
    Ref<Node> shown;
    Ref<Image> progress;  // of the advertisement on screen
    double adStart = 0;
    bool wasCovering = false;
};

}  // namespace

void AddSystemSheetView(Ref<Node> parent) {
    const Ref<Node> canvas = CreateCanvas("SystemSheets", parent);
    canvas->localPosition.z = Depth::kSystemSheet;
    canvas->Add<SystemSheetView>();
}

}  // namespace frelbix
