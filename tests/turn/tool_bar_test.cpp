/*
 * Presses the in-game tool bar the way a player does and checks how the shops, banners, finale and
 * reward effects answer. Each test deals the fixture's board first, acts on the running level,
 * lets time pass, and then reads shared state such as the popup registry, the tool stocks and the
 * saved player data.
 */
#include "core/audio_manager.h"
#include "core/pools.h"
#include "engine/game_time.h"
#include "engine/node.h"
#include "services/local_data_manager.h"
#include "turn_fixture.h"
#include "ui/popups/item_shop_popup.h"
#include "ui/popups/item_use_popup.h"
#include "ui/reward/goods_earn_manager.h"

namespace frelbix {
namespace {

class ToolBarTest : public TurnTest {
protected:
    // Adding the negated stock brings it to exactly zero, and a press on an empty slot opens the
    // shop instead of arming the tool. A failed ASSERT here leaves this helper but not the calling
    // test.
    void OpenShop(Tool tool, int coins) {
        Tools::AddStock(tool, -Tools::Stock(tool));
        LocalDataManager::Instance()->myCoin = coins;
        Click(Tools::Name(tool));
        Settle();
        ASSERT_EQ(POPUP_DEFINE.POPUP_STATE, POPUP_INGAMEITEMSHOP);
    }
};

TEST_F(ToolBarTest, TheBarTakesNoPressesDuringAMove) {
    StartBoard();
    Swap(kMoveFrom, kMoveTo);
    // No Settle before these presses: the move has to be still running when they arrive.
    Click("netgun");
    Click("pause");
    EXPECT_EQ(Tools::Armed(), Tool::None);
    EXPECT_FALSE(POPUP_DEFINE.IsDisplayed());
    Settle();
    Click("pause");
    EXPECT_EQ(POPUP_DEFINE.POPUP_STATE, POPUP_INGAMEOPTION);
}

TEST_F(ToolBarTest, AnEmptySlotSellsItsToolAndThePurchaseIsSaved) {
    StartBoard();
    OpenShop(Tool::PunchGun, 175);
    Click("buy3");
    Click("buy1");  // too late: the shop is closing
    Wait(2);
    EXPECT_FALSE(POPUP_DEFINE.IsDisplayed());
    EXPECT_EQ(TimesPlayed(SoundCommon::GET_LIFE_UI), 5);

    // After a restart both values come from storage: 0 + 10 pieces and 175 - 175 coins.
    Restart();
    EXPECT_EQ(Tools::Stock(Tool::PunchGun), 10);
    EXPECT_EQ(LocalDataManager::Instance()->myCoin, 0);
}

TEST_F(ToolBarTest, APlayerShortOfCoinsVisitsTheCoinShopAndComesBack) {
    StartBoard();
    // One coin short of 35, the lowest price on offer.
    OpenShop(Tool::Scissors, 34);
    Click("buy1");
    Settle();
    EXPECT_EQ(POPUP_DEFINE.POPUP_STATE, POPUP_COINSHOP);
    EXPECT_EQ(Tools::Stock(Tool::Scissors), 0);

    Press(Key::Escape);
    Settle();
    EXPECT_EQ(POPUP_DEFINE.POPUP_STATE, POPUP_INGAMEITEMSHOP);
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Scissors", "35", "140", "245"}));
}

// A free tool's banner hides its count, and shows it again once the tool is no longer free.
TEST_F(ToolBarTest, TheBannerSaysFreeOnlyWhileTheTutorialRuns) {
    StartBoard();
    Tools::SetTaught(Tool::Dart);
    const ToolSlot& banner = ItemUsePopup::Instance()->slots[Tools::SlotOf(Tool::Dart)];
    for (const bool isTutorial : {true, false}) {
        GameGlobalData.isTutorial = isTutorial;
        Click("dart");
        EXPECT_EQ(std::ranges::count(VisibleTexts(), "FREE"), isTutorial ? 1 : 0);
        EXPECT_EQ(banner.countObject->IsActive(), !isTutorial);
        Click("cancel");
    }
}

TEST_F(ToolBarTest, TheSkipButtonHurriesTheFinale) {
    // The board's single move clears three reds, which meets the goal and brings on the finale.
    StartBoard("goals R:3");
    Swap(kMoveFrom, kMoveTo);
    for (int second = 0; second < 10 && !IsVisible("skip"); ++second) Wait(1);
    Wait(1);
    Click("skip");
    EXPECT_EQ(Time::Scale(), 5);
    Settle();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ToolBarTest, ARewardStreamComesInBatchesAndLandsAtOnceWhenCancelled) {
    StartBoard();
    const auto rewards = GoodsEarnManager::Instance();
    rewards->ShowEarnEffect(Goods::Type::COIN,
                            {ItemShopPopup::Instance()->node, 10, 1, 0.02f, {{0, 0}, {2, 5}, 0.15f, 0.5f}});
    EXPECT_EQ(GoodsPool().Spawned().size(), 5u);

    // Five sounds at once and still five a second later: no further batch comes out after the
    // cancel.
    rewards->CancelEarnEffect();
    EXPECT_EQ(TimesPlayed(SoundCommon::GET_COIN_UI), 5);
    Wait(1);
    EXPECT_EQ(TimesPlayed(SoundCommon::GET_COIN_UI), 5);
    EXPECT_THAT(GoodsPool().Spawned(), testing::IsEmpty());
}

}  // namespace
}  // namespace frelbix
