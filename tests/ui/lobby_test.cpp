/*
 * Starts the lobby from chosen saved values and checks its level list, the popups that open by
 * themselves, the coin shop, the purchases and the video reward. Launch takes the saved values and
 * brings the lobby up; the tests then press buttons and compare the stored values, the reports
 * sent and the popup on show. Popups wait in one shared registry, so closing one may open the
 * next. A purchase takes two presses: one on the offer and one to confirm it.
 */
#include <nlohmann/json.hpp>

#include "core/scene_names.h"
#include "drive/screen_state.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/node.h"
#include "engine/runtime.h"
#include "level/tool.h"
#include "services/admob_manager.h"
#include "services/network_manager.h"
#include "ui/lobby/dynamic_scroll_rect.h"
#include "ui/lobby/lobby_manager.h"
#include "ui/lobby/stage_manager.h"
#include "ui/popups/force_update_popup.h"
#include "ui/popups/in_game_coin_shop_popup.h"
#include "ui/ui_fixture.h"

namespace frelbix {
namespace {

using testing::ElementsAre;

class LobbyTest : public UiTest {
protected:
    // Asks the stage manager anew on each call, because a later Launch or scene load may replace
    // the list.
    static DynamicScrollRect& List() { return *StageManager::Instance()->dynamicScrollRect; }

    // The pointer is moved over the list first, so that the wheel turns there; the two frames let
    // the list move and refill its buttons.
    void Wheel(float notches) {
        TheDriver().Send(PointerMoved{{0, 0}});
        TheDriver().Send(WheelTurned{notches});
        Frames(2);
    }

    // In the order of kTools, in which the dart comes third.
    static std::vector<int> Stocks() {
        std::vector<int> stocks;
        for (const Tool tool : kTools) stocks.push_back(Tools::Stock(tool));
        return stocks;
    }
};

TEST_F(LobbyTest, EveryLevelHasAButtonHoweverManyThereAre) {
    for (const int count : {1, 6, 43, 250}) {
        SCOPED_TRACE(count);
        Ship(count);
        Launch({{"allSession", 1}});
        // Far more notches than even 250 levels need: the list must stop at its last row.
        Wheel(-1000);
        EXPECT_TRUE(IsVisible("level_" + std::to_string(count)));
        EXPECT_FALSE(IsVisible("level_" + std::to_string(count + 1)));
        // The same eleven buttons serve 1 level or 250; they are refilled as the list moves.
        EXPECT_EQ(List().content->Children().size(), 11u);
        Wheel(1000);
        EXPECT_TRUE(IsVisible("level_1"));
        EXPECT_EQ(List().ListStartIndex(), 0);
    }
}

TEST_F(LobbyTest, TheListOpensAtThePlayersRowAndARecycledButtonStartsItsOwnLevel) {
    Ship(250);
    Launch({{"LevelNum", 9}});
    EXPECT_EQ(List().content->AnchoredPosition().y, 711);

    // A stored 3 gives the gold trophy, while 77, which stands for no trophy, falls back to
    // bronze. Level 118 is the newest and not yet won, so it shows none.
    Launch({{"LevelNum", 118}, {"allSession", 1}, {"TrophyLevel_117", 3}, {"TrophyLevel_116", 77}});
    const auto trophyOf = [](const char* name) {
        return List().content->FindDeep(name)->FindDeep("Trophy")->Get<Image>()->picture;
    };
    EXPECT_EQ(trophyOf("level_117"), "icon/trophy_gold");
    EXPECT_EQ(trophyOf("level_116"), "icon/trophy_bronze");
    EXPECT_FALSE(IsVisible("level_118/Face/Trophy"));
    ClickAndSettle("level_118");
    EXPECT_EQ(GameGlobalData.NowPlayLevel, 118);
}

TEST_F(LobbyTest, DamagedLevelDataLeavesAnEmptyListAndAWorkingLobby) {
    // Cut off in the middle, so the JSON cannot be parsed.
    files[kGameInitResource] = "[{";
    Launch();
    ExpectError("game-init");
    EXPECT_TRUE(IsVisible("Empty"));
    EXPECT_FALSE(IsVisible("level_1"));
    // Called directly, since there is no level button to press. With no level to start it must
    // leave the lobby where it is.
    LobbyManager::Instance()->ClickStarLevel();
    Escape();
    EXPECT_EQ(Scene::Name(), kLobbyScene);
    EXPECT_EQ(Popup(), POPUP_INGAMEOPTION);
    EXPECT_FALSE(IsVisible("retry"));
    Escape();
    EXPECT_EQ(Popup(), 0);
    EXPECT_FALSE(IsVisible("PopupBlocker"));
}

TEST_F(LobbyTest, TheSixthLaunchOffersThePackAndThenGivesOneToolOnceADay) {
    Launch({{"allSession", 6}});
    EXPECT_EQ(Popup(), POPUP_STARTERPACK);
    Escape();
    EXPECT_EQ(Popup(), POPUP_DAILYTUTORIAL);
    // Compared without regard to order, because the gift may go to any of the five tools: four
    // keep 3 and one has 4.
    EXPECT_THAT(Stocks(), testing::UnorderedElementsAre(3, 3, 3, 3, 4));
    EXPECT_EQ(Stored("allSession"), 7);

    // On the same day neither the pack nor the gift comes again.
    Launch({{"allSession", 8}});
    EXPECT_EQ(Popup(), 0);
}

// As in a window, where whatever only follows the rest of the game rests while nothing changes: the lobby then stands
// still, and whatever the player does still reaches it.
TEST_F(LobbyTest, AStillLobbyStopsSteppingAndStillAnswers) {
    Launch({{"allSession", 6}});
    Runtime& runtime = TheDriver().TheRuntime();
    runtime.LetRestsUntilChangeHold();
    EXPECT_EQ(Popup(), POPUP_STARTERPACK);
    Escape();
    EXPECT_EQ(Popup(), POPUP_DAILYTUTORIAL) << "the next one waiting opens";
    Escape();
    Wait(1);
    EXPECT_EQ(Popup(), 0);
    EXPECT_TRUE(runtime.StillFor());
    // Input has to wake a lobby that has stopped stepping, so this comes after it was seen to be
    // still.
    Escape();
    EXPECT_EQ(Popup(), POPUP_INGAMEOPTION);
    Escape();
    Wait(1);
    EXPECT_EQ(Popup(), 0);
    EXPECT_TRUE(runtime.StillFor());
}

TEST_F(LobbyTest, ComingBackFromALevelCountsNoLaunchAndEndsATestPlay) {
    Launch();
    // Stands in for a test play under way, with a popup id left over from the level; entering the
    // lobby must clear both.
    GameGlobalData.mapToolData = "{}";
    POPUP_DEFINE.Add(POPUP_COINSHOP);
    TheDriver().TheRuntime().LoadSceneNow(kLobbyScene);
    Settle();
    // Another counted launch would take this past 2.
    EXPECT_EQ(Stored("allSession"), 2);
    EXPECT_EQ(Popup(), 0);
    EXPECT_EQ(GameGlobalData.mapToolData, "");
}

TEST_F(LobbyTest, TheCoinButtonOffersTheStarterPackUntilItIsBought) {
    Launch({{"MyCoin", 0}});
    ClickAndSettle("coins");
    ASSERT_EQ(Popup(), POPUP_STARTERPACK);
    // The first press picks the offer and the second confirms it. One report shows that the pack
    // was sold once: 60 coins and one piece each of the first four tools.
    ClickAndSettle("buy");
    ClickAndSettle("buy");
    EXPECT_THAT(Stocks(), ElementsAre(4, 4, 4, 4, 3));
    EXPECT_EQ(Stored("MyCoin"), 60);
    EXPECT_EQ(Reports("buy_package").size(), 1u);

    // Closing the pack leads on to the coin shop. Once the pack is bought, the coin button goes
    // there directly.
    ClickAndSettle("close");
    EXPECT_EQ(Popup(), POPUP_COINSHOP);
    ClickAndSettle("close");
    ClickAndSettle("coins");
    EXPECT_EQ(Popup(), POPUP_COINSHOP);
}

TEST_F(LobbyTest, AFullPurseAndFullStocksStopAtTheirCeiling) {
    // The pack adds 60 coins where there is room for 47, and one dart where there is room for
    // none. Plain addition would overflow the int, so both must stop at the maximum.
    constexpr int kMost = std::numeric_limits<int>::max();
    Launch({{"MyCoin", kMost - 47}, {"dart", kMost}});
    ClickAndSettle("coins");
    ClickAndSettle("buy");
    ClickAndSettle("buy");
    EXPECT_EQ(Stored("MyCoin"), kMost);
    EXPECT_THAT(Stocks(), ElementsAre(4, 4, kMost, 4, 3));
}

TEST_F(LobbyTest, OnlyACompletedPurchaseCreditsAndASecondPressMeanwhileIsIgnored) {
    // With the pack marked as bought, the coin button opens the coin shop at once.
    Launch({{"MyCoin", 0}, {"starterpack", 1}});
    ClickAndSettle("coins");
    ClickAndSettle("buy5");
    ClickAndSettle("cancel");
    EXPECT_FALSE(IsVisible("Loading"));

    Click("buy3");
    // Asks for a second purchase while the first still waits for its answer. Called directly
    // rather than clicked, so the request surely reaches the shop.
    InGameCoinShopPopup::Instance()->BuyCoin(4);
    Settle();
    EXPECT_TRUE(IsVisible("Loading"));
    ClickAndSettle("buy");
    // From 0 to 230 is the price of buy3 alone, so the cancelled buy5 and the second request
    // credited nothing.
    EXPECT_EQ(Stored("MyCoin"), 230);
    ASSERT_EQ(Reports("buy_coin").size(), 1u);
    EXPECT_EQ(Reports("buy_coin")[0]["cid"], 3);
    EXPECT_FALSE(IsVisible("Loading"));
}

// A shop left open stands still, as the lobby under it does, and its purse still follows a purchase.
TEST_F(LobbyTest, AnOpenCoinShopStandsStillAndItsPurseFollowsAPurchase) {
    Launch({{"MyCoin", 0}, {"starterpack", 1}});
    Runtime& runtime = TheDriver().TheRuntime();
    runtime.LetRestsUntilChangeHold();
    ClickAndSettle("coins");
    ASSERT_EQ(Popup(), POPUP_COINSHOP);
    const Ref<Text> purse = InGameCoinShopPopup::Instance()->node->FindDeep("Balance")->FindDeep("Count")->Get<Text>();
    Wait(2);
    // The purse must be at rest before the purchase, or the test would not show that a change
    // wakes it.
    EXPECT_TRUE(runtime.StillFor());
    EXPECT_EQ(purse->text, "0");

    ClickAndSettle("buy3");
    ClickAndSettle("buy");
    Wait(1);
    EXPECT_TRUE(runtime.StillFor());
    EXPECT_EQ(purse->text, std::to_string(Stored("MyCoin")));
    // Guards the comparison above, which would also hold if both had stayed at 0.
    EXPECT_GT(Stored("MyCoin"), 0);
}

// The window draws a scene as soon as it is loaded, before its first frame step: that first picture shows the purse
// and the video button as they are.
TEST_F(LobbyTest, TheLobbysFirstPictureShowsThePurseAndTheVideoButton) {
    Launch({{"MyCoin", 60}});
    // A precondition: the video button depends on a loaded reward.
    ASSERT_TRUE(AdmobManager::IsRewardLoaded());
    TheDriver().TheRuntime().LoadSceneNow(kLobbyScene);
    // No frame may run between loading the scene and these checks, or they would no longer look at
    // the first picture.
    EXPECT_EQ(LobbyManager::Instance()->CoinText->text, "60");
    EXPECT_TRUE(LobbyManager::Instance()->AdBunntonObj->IsActiveInTree());
}

TEST_F(LobbyTest, AWatchedVideoPaysFiveCoins) {
    Launch({{"MyCoin", 10}});
    // A result reported as 0 pays nothing; the five coins, 10 + 5 = 15, come from the video.
    LobbyManager::onRewardResult(0);
    ClickAndSettle("video");
    EXPECT_EQ(Stored("MyCoin"), 15);
}

TEST_F(LobbyTest, AMandatoryUpdateCannotBeClosedAndOnlyWebLinksOpen) {
    Launch();
    bool wasClosed = false;
    NetworkManager::Instance()->forceUpdate = ForceUpdate{2, 0, "News", "Get it", "file:///etc/passwd"};
    ForceUpdatePopup::Instance()->ShowPopup([&] { wasClosed = true; });
    Wait(1);
    EXPECT_TRUE(Shows("News") && Shows("Get it"));
    // The link is a file address, so the press must open nothing.
    Click("update");
    EXPECT_FALSE(WasLogged("Opening"));
    Click("close");
    // Long enough for the popup to finish closing, after which the callback has run.
    Wait(0.3);
    EXPECT_TRUE(wasClosed);

    // Now the update is mandatory: Escape leaves the popup open and there is no close button.
    NetworkManager::Instance()->forceUpdate->force = 1;
    ForceUpdatePopup::Instance()->ShowPopup();
    Wait(1);
    Escape();
    EXPECT_EQ(Popup(), POPUP_FORCEUPDATE);
    EXPECT_FALSE(IsVisible("close"));
}

}  // namespace
}  // namespace frelbix
