/*
 * Assembles the lobby under two roots, one for the managers and one for the canvas. LobbyManager
 * is made first, because the builders bind button callbacks to it and store in it the nodes it is
 * to work with. After the visible layers come the popups: most are only registered, while the
 * update notice is built at once into the popup layer, which must exist by then.
 */
#include "scenes/lobby/lobby_scene.h"

#include "core/version.h"
#include "engine/node.h"
#include "scenes/depths.h"
#include "scenes/kit/kit.h"
#include "scenes/lobby/level_list.h"
#include "scenes/popups/popups.h"
#include "ui/lobby/lobby_manager.h"

namespace frelbix {
namespace {

using namespace Kit;

constexpr float kBarY = 576;

void BuildTopBar(Ref<Node> bar, Ref<LobbyManager> lobby) {
    const Ref<Button> coins =
        BareButton(bar, "coins", {-226, kBarY, 220, 72}, Calls(lobby, &LobbyManager::ClickCoinShop));
    lobby->CoinText = CoinCounter(FaceOf(WithClickSound(coins)), "Counter", {0, 0, 210, 56});
    // Replaces the counter's own text box to make room for the plus button. The number now runs
    // from x = -48 to 52, and the button, 60 wide at 86, begins at 56.
    lobby->CoinText->node->localPosition.x = 2;
    lobby->CoinText->node->size.x = 100;
    Icon(Icon(FaceOf(coins), "Add", InHue("ui/button_round", Hue::Green), {86, -1}, 60)->node, "Plus", "icon/plus",
         {0, 2}, 34);

    WithClickSound(
        RoundButton(bar, "options", "icon/gear", {292, kBarY}, Hue::Purple, Calls(lobby, &LobbyManager::ClickOption)));

    const Ref<Button> video =
        IconButton(bar, "video", "icon/video", {186, kBarY}, 88, Calls(lobby, &LobbyManager::ClickAdButton));
    Icon(FaceOf(video), "Coin", "icon/coin", {24, -34}, 34);
    // The amount is taken from kVideoCoins, so the label follows when that constant changes.
    Label(FaceOf(video), "Reward", "+" + std::to_string(LobbyManager::kVideoCoins), {-12, -34, 48, 30}, Outlined(28));
    // The button is handed over switched off, and shows only once AdBunntonObj is activated.
    lobby->AdBunntonObj = Hidden(WithClickSound(video)->node);

    // What follows is for development builds only, so buttons meant for players must be added
    // above this return.
    if (!Version_FRX::Instance()->isDevVersion) return;
    RoundButton(bar, "star_level", "icon/skip", {80, kBarY}, Hue::Grey, Calls(lobby, &LobbyManager::ClickStarLevel),
                72);
}

void BuildLoadingScreen(Ref<Node> canvas, LobbyManager& lobby) {
    lobby.GotoLoading = Hidden(Layer(canvas, "GotoLoading", Depth::kLoading));
    lobby.GotoLoading->Add<Image>("background/game")->fillsWindow = true;
    // The characters all stand on the same spot and start hidden, so that one can be shown at a
    // time. Their order here is their index in loadingidx.
    for (const char* picture : {"character/guide", "character/guide_happy", "character/friend"}) {
        lobby.loadingidx.push_back(Hidden(Icon(lobby.GotoLoading, "Character", picture, {0, 80}, 340)->node));
    }
    LocalLabel(lobby.GotoLoading, "Caption", "Lobby_Loading", {0, -150, 600, 70}, Outlined(52));
}

}  // namespace

void BuildLobbyScene() {
    const Ref<Node> managers = Node::Create("Managers");
    const Ref<Node> canvas = CreateCanvas("Canvas");
    const Ref<LobbyManager> lobby = managers->Add<LobbyManager>();

    Layer(canvas, "Background", Depth::kBackground)->Add<Image>("background/lobby")->fillsWindow = true;
    BuildLevelList(managers, canvas);
    Icon(canvas, "Logo", "ui/logo", {0, 436}, 440);
    BuildTopBar(Layer(canvas, "TopBar", Depth::kHud), lobby);

    // The blocker and the popup layer are separate siblings, so switching the blocker on or off
    // leaves the popups' own state alone.
    lobby->PopupBlocker = Hidden(Shade(canvas, "PopupBlocker", Depth::kPopupBlocker));
    lobby->PopupTrans = Layer(canvas, "Popups", Depth::kPopup);
    lobby->LoadingObject = LoadingCover(canvas, "Loading");
    // Shares the loading depth with the cover above; being added later, it draws over it.
    BuildLoadingScreen(canvas, *lobby);

    RegisterPrivacy();
    RegisterCoinShop();
    RegisterStarterPacks();
    RegisterDailyReward();
    RegisterOptions();
    RegisterReview();
    BuildUpdateNotice(lobby->PopupTrans);
}

}  // namespace frelbix
