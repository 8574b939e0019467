/*
 * Checks the popups of the lobby and of a level, from the registry that orders them to what each
 * one saves, reports and opens next. Some tests play until a popup appears; others set the score
 * and trophy and show it directly. All popups share one registry, and its top entry decides what
 * is on show, so closing one uncovers or opens another. Saved values and the list of reports tell
 * whether an action counted once, twice or not at all.
 */
#include <nlohmann/json.hpp>

#include "core/sound_common.h"
#include "engine/node.h"
#include "level/score_manager.h"
#include "services/network_manager.h"
#include "support/column_level.h"
#include "turn/move_manager.h"
#include "ui/popup/show_before_coinshop.h"
#include "ui/popups/in_game_option_popup.h"
#include "ui/popups/level_clear_popup.h"
#include "ui/popups/level_fail_popup.h"
#include "ui/ui_fixture.h"

namespace frelbix {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class PopupTest : public UiTest {
protected:
    // Starts the level through the driver and not by its lobby button, so popups that wait in the
    // lobby do not get in the way.
    void Play(int level, Saved values = {}) {
        Launch(values);
        TheDriver().StartLevel(level);
        Settle();
    }

    // Shows the clear popup without playing the level out. Trophy and score are set first, because
    // the popup takes them from the score manager.
    void ShowClear(int trophy, int score = 100) {
        ScoreManager::Instance()->TrophyIndex = trophy;
        ScoreManager::Instance()->currentScore = score;
        LevelClearPopup::Instance()->ShowPopup();
        Settle();
    }

    // The one move meets the first of two goals.
    void RunOutOfMoves(int coins) {
        // Replaces whatever stands before "stars" in the level text, so that word has to be in it.
        // Three reds are what the one move clears; ninety blues stay out of reach.
        std::string level = kOneSwapLevel;
        level.replace(0, level.find("stars"), "moves 1\ngoals R:3 B:90\n");
        Ship(1, {}, level);
        Play(1, {{"MyCoin", coins}});
        Swap({2, 7}, {2, 8});
        Settle();
        ASSERT_EQ(Popup(), POPUP_CONTINUE);
    }

    void ShowStartPopup(const std::string& drawing) {
        LoadLevel(drawing);
        Wait(1);
        ASSERT_EQ(Popup(), POPUP_INGAMESTART);
    }
};

TEST_F(PopupTest, TheStackIsLastInFirstOutAndHoldsAnIdOnce) {
    PopupRegistry stack;
    for (const int id : {3, 39, 3}) stack.Add(id);
    EXPECT_THAT(stack.listPopup, ElementsAre(3, 39));
    // Moves 3 to the top, turning [3, 39] into [39, 3]. The refused Insert changes nothing, so the
    // stack gives 3, then 39, then -1 for empty. The braces guarantee that the three calls run
    // from left to right.
    stack.AddAndRemove(3);
    EXPECT_THROW(stack.Insert(3, 1), std::out_of_range);
    EXPECT_THAT((std::array{stack.GetNextPopup(), stack.GetNextPopup(), stack.GetNextPopup()}), ElementsAre(3, 39, -1));

    Launch();
    ShowBeforeCoinshop ahead;
    ahead.AddPopup(POPUP_REVIEW, ShowBeforeCoinshop::kNotInLobby);
    ahead.AddPopup(POPUP_CONNECTION, ShowBeforeCoinshop::kNotInGame);
    ahead.PushBeforePopups();
    // In the lobby the review is left out. The connection popup lies on top of the coin shop and
    // so is taken first.
    EXPECT_THAT(POPUP_DEFINE.listPopup, ElementsAre(POPUP_COINSHOP, POPUP_CONNECTION));
    Settle();
    EXPECT_EQ(Popup(), POPUP_COINSHOP) << "the id that the lobby does not handle is dropped";
}

TEST_F(PopupTest, APopupIgnoresRequestsWhileItMovesAndCloses200MillisecondsLater) {
    Launch();
    const Ref<InGameOptionPopup> popup = InGameOptionPopup::Instance();
    popup->ShowPopup();
    // Eleven frames are not enough for the popup to finish opening, so this Close is ignored and
    // it is still there a second later.
    Frames(11);
    popup->Close();
    Wait(1);
    ASSERT_EQ(Popup(), POPUP_INGAMEOPTION);

    popup->Close();
    Frames(11);
    // Neither request counts while the popup is closing. Eleven frames fall just short of the 200
    // ms and two more go past it; the sounds show one opening and one closing.
    popup->Close();
    popup->ShowPopup();
    EXPECT_EQ(Popup(), POPUP_INGAMEOPTION);
    Frames(2);
    EXPECT_EQ(Popup(), 0);
    EXPECT_EQ(TimesPlayed(SoundCommon::POPUP_OPEN), 1);
    EXPECT_EQ(TimesPlayed(SoundCommon::POPUP_CLOSE), 1);
}

TEST_F(PopupTest, TheStartPopupCountsWhatTheLevelReallyHolds) {
    ShowStartPopup(ColumnLevel("R Gball1 Bball2", "goals R:17 ball:9"));
    EXPECT_TRUE(IsVisible("Collect_2/Slot2/Icon"));
    // The goal asks for 9 balls but the board holds two, so the count is lowered to 2.
    EXPECT_EQ(GameGlobalData.collectList[1].collectCount, 2);

    ShowStartPopup(ColumnLevel("R G B", "stars 12000 13000 14000"));
    EXPECT_TRUE(Shows("Get 12000 Score!"));

    // Two tiles on this board and five on a sub-level's.
    const std::string subLevel = ColumnLevel("R+sand G+sand B+Rtile R+sand G+sand B");
    // Loaded just so that its tile data can be copied from the level row and used as sub-level
    // data below.
    LoadLevel(subLevel);
    const std::string tiles = NetworkManager::Instance()->levelInfoList[0].tile_data;
    NetworkManager::Instance()->subLevelInfo = {{.gid = 1, .tile_data = tiles}, {.gid = 2, .tile_data = tiles}};
    ShowStartPopup(ColumnLevel("R+sand2 G+Btile B", "mode tile\ngoals G:41"));
    // 2 + 5 = 7: just one of the two sub-level rows is counted, as both would give 12.
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"7", "41"}));
}

TEST_F(PopupTest, AClearUnlocksOnlyFromTheNewestLevelAndCountsUpToTheFullScore) {
    Play(2, {{"LevelNum", 2}});
    ShowClear(3, 12345);
    EXPECT_EQ(Stored("LevelNum"), 3);
    EXPECT_EQ(Stored("TrophyLevel_2"), 3);
    ASSERT_EQ(Reports("game_end").size(), 1u);
    EXPECT_EQ(Reports("game_end")[0]["result"], "success");
    // The score counts up, so the full number is there only after a while.
    Wait(2);
    EXPECT_TRUE(Shows("12,345"));

    TheDriver().StartLevel(2);
    Settle();
    ShowClear(1);
    // Level 2 is no longer the newest, so winning it again unlocks nothing. The trophy is still
    // overwritten, even by a lower one.
    EXPECT_EQ(Stored("LevelNum"), 3);
    EXPECT_EQ(Stored("TrophyLevel_2"), 1);
    ClickAndSettle("next");
    ASSERT_EQ(GameGlobalData.NowPlayLevel, 3);
    ShowClear(1);
    ClickAndSettle("next");
    EXPECT_EQ(Scene::Name(), kLobbyScene) << "after the last level";
}

TEST_F(PopupTest, EachGoldStarComesToRestSquarelyOnItsSocket) {
    Play(2, {{"LevelNum", 2}});
    ShowClear(3);
    Wait(2);
    // Each star comes right after its socket among the same parent's children, so the node before
    // a star is the one it must rest on.
    const std::vector<Ref<Node>> row = LevelClearPopup::Instance()->stars[0]->Parent()->Children();
    for (const Ref<Node>& star : LevelClearPopup::Instance()->stars) {
        const auto at = std::ranges::find(row, star);
        // A star in first place would have no node before it, and std::prev would step outside the
        // row.
        ASSERT_NE(at, row.begin());
        const Ref<Node> socket = *std::prev(at);
        EXPECT_EQ(socket->name, "Socket");
        EXPECT_EQ(Vec2(socket->localPosition), Vec2(star->localPosition)) << star->name;
        EXPECT_NEAR(socket->rotation, star->rotation, 0.01f) << star->name;
        EXPECT_NEAR(star->localScale.x, 1, 0.01f) << star->name;
    }
}

TEST_F(PopupTest, ARowThatCannotBePlayedIsRefusedBeforeItCountsAsAGame) {
    Ship(1, {}, std::string(kOneSwapLevel) + "raw tile_data \"\"\n");
    Launch();
    // Taken before the scene loads, to show that a refused level neither raises the count nor
    // reports a start.
    const int played = GameGlobalData.sessionPlayCount;
    GameGlobalData.NowPlayLevel = 1;
    TheDriver().TheRuntime().LoadSceneNow(kGameScene);
    Settle();
    ExpectError("Cannot play level 1");
    EXPECT_EQ(Scene::Name(), kLobbyScene);
    EXPECT_THAT(Reports("game_start"), testing::IsEmpty());
    EXPECT_EQ(GameGlobalData.sessionPlayCount, played);
}

TEST_F(PopupTest, FromLevel20OnTheReviewIsAskedUntilItIsPressed) {
    Ship(22);
    Play(19, {{"LevelNum", 19}});
    // Winning level 19 asks for the review, which is closed unanswered, so winning 20 asks again.
    // This time it is pressed, and after 21 the game goes straight on to 22.
    for (const bool reviews : {false, true}) {
        ShowClear(1);
        ClickAndSettle("next");
        ASSERT_EQ(Popup(), POPUP_REVIEW);
        if (reviews) ClickAndSettle("review");
        Escape();
    }
    EXPECT_EQ(GameGlobalData.NowPlayLevel, 21);
    ShowClear(1);
    ClickAndSettle("next");
    EXPECT_EQ(GameGlobalData.NowPlayLevel, 22);
}

TEST_F(PopupTest, ThirtyCoinsBuyFiveMovesOnce) {
    RunOutOfMoves(30);
    EXPECT_TRUE(IsVisible("Slot1/Met") && IsVisible("Slot2/Missed") && !IsVisible("Slot1/Missed"));
    // Escape must not dismiss this popup: the next press still needs its button.
    Escape();
    // Two presses in a row; the second must not be taken as another purchase or lead to the coin
    // shop.
    Click("continue");
    ClickAndSettle("continue");
    Wait(2);
    EXPECT_EQ(Stored("MyCoin"), 0);
    EXPECT_EQ(MoveManager::Instance()->moveCount, 5);
    EXPECT_FALSE(IsVisible("coins"));
}

TEST_F(PopupTest, TooFewCoinsLeadToTheShopAndBackAndGivingUpToTheFailPopup) {
    // One coin short of the 30 that five more moves cost.
    RunOutOfMoves(29);
    ClickAndSettle("continue");
    EXPECT_EQ(Popup(), POPUP_COINSHOP);
    Escape();
    ASSERT_EQ(Popup(), POPUP_CONTINUE);
    ClickAndSettle("give_up");
    ASSERT_EQ(Popup(), POPUP_LEVELFAIL);
    ClickAndSettle("retry");
    // The retry starts the level again with its own single move and costs no coins.
    EXPECT_EQ(MoveManager::Instance()->moveCount, 1);
    EXPECT_EQ(Player().myCoin, 29);
    // The visit to the shop and the retry add no report of their own; the level failed once.
    ASSERT_EQ(Reports("game_end").size(), 1u);
    EXPECT_EQ(Reports("game_end")[0]["result"], "fail");

    LevelFailPopup::Instance()->ShowPopup();
    Settle();
    Escape();
    EXPECT_EQ(Scene::Name(), kLobbyScene);
}

TEST_F(PopupTest, ThePauseMenuRestartsTheMusicAndReportsAnAbandonedLevel) {
    Play(1);
    const int timesPlayed = TimesPlayed(SoundCommon::INGAME_BGM);
    ClickAndSettle("pause");
    ClickAndSettle("music");
    EXPECT_EQ(Stored("bgm"), 0);
    // Turning the music back on starts the track again, which counts as one more play.
    ClickAndSettle("music");
    EXPECT_EQ(TimesPlayed(SoundCommon::INGAME_BGM), timesPlayed + 1);

    ClickAndSettle("retry");
    EXPECT_EQ(Scene::Name(), kGameScene);
    ClickAndSettle("pause");
    ClickAndSettle("quit");
    EXPECT_EQ(Scene::Name(), kLobbyScene);
    // Both the retry and the quit leave a level unfinished, and each is reported.
    EXPECT_EQ(Reports("game_end").size(), 2u);
}

}  // namespace
}  // namespace frelbix
