// What the lobby gives and sells at launch.
#include "engine/node.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/popups/popups.h"
#include "ui/popups/daily_reward_popup.h"
#include "ui/popups/starter_pack_popups.h"

namespace frelbix {
namespace {

using namespace Kit;

// The picture's name is put together from the tool's name, so a tool needs an icon called exactly
// that under "icon/".
Picture IconOf(Tool tool) {
    return std::string("icon/") + Tools::Name(tool);
}

// Lays the contents of the pack out in one row, the coins first and then one of each tool. The
// amounts come from the constants of InGameStarterPackPopup, also when the popup being built is
// StarterPackPopup.
void BuildBundle(Ref<Node> well) {
    float x = -208;
    // Captures x by reference, so that each call moves the next item 104 to the right. Five items
    // stand at -208, -104, 0, 104 and 208, centred in the well; another number of tools needs a
    // new start or step.
    const auto add = [&](Picture picture, int count) {
        Icon(well, "Item", picture, {x, 20}, 84);
        Label(well, "Count", "x" + std::to_string(count), {x, -46, 96, 34}, {30});
        x += 104;
    };
    add("icon/coin", InGameStarterPackPopup::kCoins);
    for (const Tool tool : InGameStarterPackPopup::kTools) add(IconOf(tool), 1);
}

// One layout for both starter packs. A popup type fits if it has priceBeforeText, priceAfterText,
// BuyButton and Close, besides what Frame asks of it.
template <class Popup>
void BuildStarterPack(Ref<Node> root, Ref<Popup> popup) {
    const PopupFrame frame = Frame(root, *popup, {620, 800}, "StarterPack_Title", Hue::Pink);
    Rays(frame.panel, {0, 200}, 330);
    Icon(frame.panel, "Pack", "icon/starter_pack", {0, 200}, 230);
    LocalLabel(frame.panel, "Offer", "StarterPack_Text", {0, 44, 520, 70}, {30});
    BuildBundle(Panel(frame.panel, "Bundle", {0, -82, 548, 156}, "ui/inset")->node);

    // Both prices start empty and are kept in the popup's fields. The strike below shares this
    // label's centre, so the two have to be moved together.
    popup->priceBeforeText = Label(frame.panel, "PriceBefore", "", {0, -202, 170, 40}, {36, kSoftInk});
    Fill(frame.panel, "Strike", {0, -202, 140, 5}, Color::Hex(0xe5283c))->node->rotation = 7;
    const Ref<Button> buy =
        TextButton(frame.panel, "buy", "", {0, -298, 340, 112}, Hue::Green, Calls(popup, &Popup::BuyButton));
    popup->priceAfterText = Label(FaceOf(buy), "Price", "", {0, 4, 290, 70}, Outlined(50, DarkTone(Hue::Green)));
    frame.tween->Button1 = buy->node;
    frame.AddCloseButton(Calls(popup, &Popup::Close));
}

void BuildDailyReward(Ref<Node> root, Ref<DailyRewardPopup> popup) {
    const PopupFrame frame = Frame(root, *popup, {560, 660}, "Daily_Title", Hue::Pink);
    Rays(frame.panel, {0, 90}, 400);
    const Ref<Node> slot = Icon(frame.panel, "Slot", "ui/slot", {0, 90}, 230)->node;
    // The index comes from SlotOf and not from the position in kTools, so the order of that list
    // does not matter here.
    for (const Tool tool : kTools) popup->itemImages[Tools::SlotOf(tool)] = IconOf(tool);
    // Starts without a picture; the popup holds both this image and the table of icons to choose
    // from.
    popup->itemTmage = Icon(slot, "Gift", {}, {0, 7}, 170);
    Label(slot, "Count", "+1", {92, -80, 100, 60}, Outlined(56, DarkTone(Hue::Green)));
    LocalLabel(frame.panel, "Text", "Daily_Text", {0, -112, 460, 84}, {32});

    const Callback close = Calls(popup, &DailyRewardPopup::Close);
    // The slot is a plain picture and not a button. The tween takes nodes, so it can stand in the
    // first place, ahead of the button that closes the popup.
    frame.tween->Button1 = slot;
    frame.tween->Button2 = TextButton(frame.panel, "ok", "Daily_Take", {0, -236, 340, 104}, Hue::Green, close)->node;
    frame.AddCloseButton(close);
}

}  // namespace

// The same template is instantiated twice, since each popup class needs a builder that takes its
// own type.
void RegisterStarterPacks() {
    RegisterPopup<InGameStarterPackPopup>(BuildStarterPack<InGameStarterPackPopup>);
    RegisterPopup<StarterPackPopup>(BuildStarterPack<StarterPackPopup>);
}

void RegisterDailyReward() {
    RegisterPopup<DailyRewardPopup>(BuildDailyReward);
}

}  // namespace frelbix
