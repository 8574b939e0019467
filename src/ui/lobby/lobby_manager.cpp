#include "ui/lobby/lobby_manager.h"

#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/scene_names.h"
#include "engine/draw/text.h"
#include "engine/input.h"
#include "engine/node_state.h"
#include "engine/random.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "services/admob_manager.h"
#include "services/local_data_manager.h"
#include "services/network_manager.h"
#include "ui/lobby/stage_manager.h"
#include "ui/popup/popup_routes.h"
#include "ui/popups/daily_reward_popup.h"
#include "ui/popups/in_game_coin_shop_popup.h"
#include "ui/popups/in_game_option_popup.h"
#include "ui/popups/privacy_popup.h"
#include "ui/popups/review_popup.h"
#include "ui/popups/starter_pack_popups.h"

namespace frelbix {
namespace {

constexpr int kStarLevel = 342;

constexpr PopupRoute kRoutes[] = {
    RouteTo<InGameCoinShopPopup>(POPUP_COINSHOP),       RouteTo<DailyRewardPopup>(POPUP_DAILYTUTORIAL),
    RouteTo<InGameOptionPopup>(POPUP_INGAMEOPTION),     RouteTo<ReviewPopup>(POPUP_REVIEW),
    RouteTo<InGameStarterPackPopup>(POPUP_STARTERPACK),
};

bool HasConsent() {
    return LocalDataManager::Instance()->GetPP() != 0;
}

// Every second launch brings the daily reward, and every third the starter pack.
void QueueLaunchPopups() {
    const Ref<LocalDataManager> saved = LocalDataManager::Instance();
    const int launch = saved->GetAllSession();
    if (launch % 2 == 0 && saved->GetDailyItem() == 0) {
        POPUP_DEFINE.Add(POPUP_DAILYTUTORIAL);
        saved->SetDailyItem();
    }
    if (launch % 3 == 0 && saved->GetStarterPackBuy() == 0) POPUP_DEFINE.Add(POPUP_STARTERPACK);
    saved->SetAllSession();
}

}  // namespace

void LobbyManager::OnFirstFrame() {
    GameGlobalData.CURRENT_SCENE = LOBBY_SCENE;
    // A test play that was left for the lobby is over: otherwise every level would play the editor's row.
    GameGlobalData.mapToolData.clear();
    POPUP_DEFINE = {};
    ParseLocalGameData();
    StageManager::Instance()->InitLevelball();
    Log::Info("banner load? {}", AdmobManager::IsBannerLoaded() ? "True" : "False");
    SetActive(*LoadingObject, false);
    // The lobby is drawn before its first frame step: it shows the purse and the video button as they are, rather than
    // the layout's zero coins and no button for a frame or two.
    ShowCoins();
    CehckAD();
    AudioManager::PlayBGM(SoundCommon::LOBBY_BGM);

    if (!HasConsent()) return PrivacyPopup::Instance()->ShowPopup();
    if (!std::exchange(GameGlobalData.isShowFirst, true)) QueueLaunchPopups();
}

// Everything here follows what the rest of the game does, so a frame that finds nothing to change rests until then.
void LobbyManager::OnFrame() {
    bool changes = ShowCoins();
    changes |= CheckBanner();
    changes |= !POPUP_DEFINE.IsDisplayed() && !POPUP_DEFINE.IsEmpty();
    OpenWaitingPopup(kRoutes);
    if (Input::Pressed(Key::Escape)) {
        if (NetworkManager::Instance()->isNetWorking) return;
        if (HasConsent()) POPUP_DEFINE.IsDisplayed() ? ClosePopupOnScreen(kRoutes) : ClickOption();
        changes = true;
    }
    changes |= CehckAD();
    if (!changes) RestUntilChange(kFrame);
}

void LobbyManager::ParseLocalGameData() {
    if (!NetworkManager::Instance()->GetShippedGameInit()) {
        Log::Error("[Lobby] the level list {} is missing", kGameInitResource);
    }
}

void LobbyManager::ClickCoinShop() {
    POPUP_DEFINE.Add(POPUP_COINSHOP);
    if (LocalDataManager::Instance()->GetStarterPackBuy() == 0) POPUP_DEFINE.Add(POPUP_STARTERPACK);
}

void LobbyManager::ClickOption() {
    InGameOptionPopup::Instance()->ShowPopup();
}

void LobbyManager::ClickAdButton() {
    AdmobManager::ShowReward(onRewardResult);
}

void LobbyManager::onRewardResult(float reward) {
    Log::Info("reward + {}", reward);
    if (reward == 0) return;
    const Ref<LocalDataManager> saved = LocalDataManager::Instance();
    saved->AddCoins(kVideoCoins);
}

void LobbyManager::ClickStarLevel() {
    if (kStarLevel > std::ssize(NetworkManager::Instance()->levelInfoList)) {
        return Log::Warning("[Lobby] there is no level {}", kStarLevel);
    }
    GameGlobalData.NowPlayLevel = kStarLevel;
    Scene::Load(kGameScene);
}

void LobbyManager::ShowLoading() {
    SetActive(*GotoLoading, true);
    SetActive(*Random::Decoration().Pick(loadingidx), true);
}

bool LobbyManager::ShowCoins() {
    std::string coins = std::to_string(LocalDataManager::Instance()->myCoin);
    const bool changes = CoinText->text != coins;
    CoinText->text = std::move(coins);
    return changes;
}

bool LobbyManager::CheckBanner() {
    if (isCheckBanner || !AdmobManager::IsBannerLoaded()) return false;
    AdmobManager::ShowBanner("bottom");
    isCheckBanner = true;
    return true;
}

bool LobbyManager::CehckAD() {
    const bool isLoaded = AdmobManager::IsRewardLoaded();
    const bool changes = IsActive(*AdBunntonObj) != isLoaded;
    SetActive(*AdBunntonObj, isLoaded);
    return changes;
}

}  // namespace frelbix
