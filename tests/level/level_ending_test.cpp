/*
 * Plays levels to their end and checks what follows: the finale that turns leftover moves into
 * points, the clear and fail popups, and the saved progress. A won level fires its cannon once per
 * move, with a sound and 3000 points for each, and then opens the clear popup; a lost one offers
 * to continue before it fails. Tests follow this through the phases, the popup state and the
 * number of times a sound was played. Drawings with no-drop-points and tiny boards keep the sums
 * exact.
 */
#include "core/audio_manager.h"
#include "core/scene_names.h"
#include "engine/game_time.h"
#include "level/slide_manager.h"
#include "level/tool.h"
#include "level_fixture.h"

namespace frelbix {
namespace {

// Adds a timer for the finale, which recognises a shot by the rise in the count of its sound.
class LevelEndingTest : public LevelTest {
protected:
    // Times of the cannon's shots, from the first.
    std::vector<double> ShotTimesUntil(EventType phase) {
        // Looks after each step whether the sound count has passed the number of times noted, and
        // notes at most one time per step. Must be called before the first shot, as earlier sounds
        // would be noted late. Times are shifted so that the first is 0; with no shot at all,
        // at(0) throws.
        std::vector<double> times;
        const Subscription watch = TheDriver().stepped.Subscribe([&] {
            if (TimesPlayed(SoundCommon::FINALE_MOVE_COUNT) > std::ssize(times)) times.push_back(Time::Now());
        });
        Until(phase);
        const double first = times.at(0);
        for (double& time : times) time -= first;
        return times;
    }
};

TEST_F(LevelEndingTest, APlayedLevelEndsInTheClearPopupAndIsSaved) {
    // The third star at 20000 needs the finale's awards on top of the points from play, so a
    // trophy of 3 shows that they are counted before the result is saved.
    StartLevel(OpenBoard("moves 20\ngoals R:6\nstars 100 5000 20000"));
    ASSERT_EQ(Autoplay(), Outcome::Clear);
    EXPECT_EQ(Moves(), 0);
    EXPECT_FALSE(GameGlobalData.isFinale);
    EXPECT_TRUE(std::ranges::none_of(BoardBlocksByRow(), IsSpecial, &HexaObject::Type));
    EXPECT_EQ(LocalDataManager::Instance()->GetMyLevelNum(), 2);
    EXPECT_EQ(LocalDataManager::Instance()->GetUserTrophy(1), 3);
}

TEST_F(LevelEndingTest, TheCannonSpeedsUpAndPaysForEveryMove) {
    StartLevel(OpenBoard("moves 6\ngoals R:6\nstars 1 2 3"));
    GamePlay::MClear();
    const std::vector<double> times = ShotTimesUntil(EventType::Destroy_Start);
    // The gaps shrink from 0.46 to 0.37 and 0.28 s and then stay at 0.125 s.
    const double kExpected[] = {0, 0.46, 0.83, 1.11, 1.235, 1.36};
    EXPECT_THAT(times, testing::Pointwise(testing::DoubleNear(0.05), kExpected));
    EXPECT_EQ(Moves(), 0);
    // MClear brings the score to the third star's 3 points and the six shots add 18000. The sum is
    // exact because it is read at Destroy_Start, before the blasts score.
    EXPECT_EQ(Score().currentScore, 3 + 6 * 3000);
}

TEST_F(LevelEndingTest, MovesThatFindNoPlainBlockArePaidAllTheSame) {
    // Bricks give the cannon no target. Nothing is played here, yet StartLevel already runs
    // through to the clear popup.
    StartLevel("moves 5\nstars 0 0 0\nno-drop-points\nboard\nbrick brick");
    EXPECT_EQ(POPUP_DEFINE.POPUP_STATE, POPUP_LEVELCLEAR);
    EXPECT_EQ(Score().currentScore, 5 * 3000);
    EXPECT_EQ(Moves(), 0);
}

// The moves left over once the plain blocks are used up keep the shots' rhythm, each with its own sound and award.
TEST_F(LevelEndingTest, MovesBeyondThePlainBlocksArePaidOneByOne) {
    // Loads without settling, because this level goes to its finale by itself and the watch below
    // must be in place before the first sound.
    LoadLevel("moves 5\nstars 0 0 0\nno-drop-points\nboard\nR O Y brick brick");
    std::vector<int> scoresAtSounds;
    const Subscription watch = TheDriver().stepped.Subscribe([&] {
        // Samples the score in the step where a sound is first noticed. At the fourth sound the
        // third shot has landed, making 9000, and the first move without a block adds its 3000 at
        // once: 12000.
        if (TimesPlayed(SoundCommon::FINALE_MOVE_COUNT) > std::ssize(scoresAtSounds)) {
            scoresAtSounds.push_back(Score().currentScore);
        }
    });
    const std::vector<double> times = ShotTimesUntil(EventType::Destroy_Start);
    const double kExpected[] = {0, 0.46, 0.83, 1.11, 1.235};
    EXPECT_THAT(times, testing::Pointwise(testing::DoubleNear(0.05), kExpected));
    // The three shots pay as they land, the two moves without a block as their sound plays.
    EXPECT_THAT(scoresAtSounds, testing::ElementsAre(0, 3000, 6000, 12000, 15000));
    EXPECT_EQ(Moves(), 0);
}

// One case: the moves left over, the sounds expected for them, and the limit in seconds, counted
// from the first sound, for the last one.
struct LeftOverMoves {
    int moves;
    int sounds;
    double lastSoundBefore;
};

// One by one, a test play of thousands of moves would last a quarter of an hour; no level that a person plays leaves
// more than a hundred.
class LeftOverMovesTest : public LevelEndingTest, public testing::WithParamInterface<LeftOverMoves> {};

TEST_P(LeftOverMovesTest, PastAHundredWithNoPlainBlockTheRestArePaidAtOnce) {
    const auto [moves, sounds, lastSoundBefore] = GetParam();
    LoadLevel(fmt::format("moves {}\nstars 0 0 0\nno-drop-points\nboard\nbrick brick", moves));
    const std::vector<double> times = ShotTimesUntil(EventType::GameSuccessEnd);
    // 100 moves still sound one by one; 101 sound once and are paid in one sum of 303000.
    EXPECT_EQ(std::ssize(times), sounds);
    EXPECT_LT(times.back(), lastSoundBefore);
    EXPECT_EQ(Score().currentScore, moves * 3000);
    EXPECT_EQ(Moves(), 0);
}

// A hundred take 1.11 s for the first three and then, at 60 frames a second, 8 frames for each of the others.
INSTANTIATE_TEST_SUITE_P(Counts, LeftOverMovesTest,
                         testing::Values(LeftOverMoves{100, 100, 14.5}, LeftOverMoves{101, 1, 0.1}));

TEST_F(LevelEndingTest, ThousandsOfMovesWithNoPlainBlockArePaidAtOnce) {
    // At 8 frames a move this would take 1200 s, so the limit of 60 s below fails if the moves are
    // paid singly.
    StartLevel("moves 9000\nstars 0 0 0\nno-drop-points\nboard\nbrick brick");
    EXPECT_EQ(POPUP_DEFINE.POPUP_STATE, POPUP_LEVELCLEAR);
    EXPECT_EQ(Score().currentScore, 9000 * 3000);
    EXPECT_EQ(Moves(), 0);
    EXPECT_LT(Time::Now(), 60);
}

TEST_F(LevelEndingTest, AllTheMovesThatAnIntHoldsEndWithTheLargestScore) {
    // The one plain block takes a shot first, and the rest are paid together. Their number times
    // 3000 is far beyond an int, so score and used moves must stop at the largest value instead of
    // wrapping round.
    StartLevel("moves 2147483647\nstars 0 0 0\nno-drop-points\nboard\nR brick brick");
    EXPECT_EQ(POPUP_DEFINE.POPUP_STATE, POPUP_LEVELCLEAR);
    EXPECT_EQ(Score().currentScore, std::numeric_limits<int>::max());
    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(GameGlobalData.NUMBER_OF_MOVES_USED, std::numeric_limits<int>::max());
}

TEST_F(LevelEndingTest, StraySettlesNeitherRepeatTheFinaleNorCutItShort) {
    StartLevel(OpenBoard("moves 4\ngoals R:6"));
    GamePlay::MClear();
    // The time limit ends the loop if the moves never run out.
    while (Moves() > 0 && Time::Now() < 30) {
        // Settling the board again in the middle of the finale must neither start a second one nor
        // end the level while moves remain.
        Level().initGames();
        Wait(0.1);
        ASSERT_NE(CurrentPhase(), EventType::GameSuccessEnd);
    }
    Settle();
    // Once more with the popup already open, which must not bring a second popup or clear sound.
    Level().initGames();
    Wait(2);
    EXPECT_EQ(TimesPlayed(SoundCommon::LEVEL_CLEAR), 1);
    EXPECT_EQ(TimesPlayed(SoundCommon::FINALE_MOVE_COUNT), 4);
    EXPECT_EQ(TimesPlayed(SoundCommon::INGAME_CLEAR_POPUP), 1);
}

TEST_F(LevelEndingTest, ANumberThatNoPieceIsComingForDoesNotHoldTheEndingForEver) {
    StartLevel(OpenBoard("moves 1\ngoals jack:3"));
    GamePlay::ClearBtn(1);
    // The goals are met with no piece on its way to the counters. The ending still holds back
    // after 2 s, but the wait has a limit, and the popup opens in the end.
    Level().initGames();
    Wait(2);
    EXPECT_FALSE(Level().isShowSuceesSlide);
    Settle();
    EXPECT_EQ(POPUP_DEFINE.POPUP_STATE, POPUP_LEVELCLEAR);
    EXPECT_EQ(TimesPlayed(SoundCommon::FINALE_MOVE_COUNT), 0);
}

TEST_F(LevelEndingTest, SkippingRunsFasterOnlyUntilThePopup) {
    StartLevel(OpenBoard("moves 10\ngoals R:6"));
    GamePlay::MClear();
    // Far enough into the finale for the skip button to work on it.
    Wait(1.2);
    Click("skip");
    EXPECT_EQ(Time::Scale(), 5);
    Settle();
    // The time scale is global, so the popup and all later levels would run at five times the
    // speed if it were not put back.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_GE(Score().currentScore, 10 * 3000);
}

// Runs the same ending under each of two options that leave out a part of it; the saving must not
// depend on the part left out.
class SkippedEndingTest : public LevelTest, public testing::WithParamInterface<const char*> {};

TEST_P(SkippedEndingTest, StillSavesTheClearAndGoesOnToTheNextLevel) {
    // Must come before the level starts, which is when the options are read.
    SetOption(GetParam(), "1");
    StartLevel(OpenBoard("moves 1\ngoals R:6"));
    Score().AddScore(6000, nullptr, true);
    GamePlay::MClear();
    while (GameGlobalData.NowPlayLevel == 1 && Time::Now() < 60) Frames();
    EXPECT_EQ(Scene::Name(), kGameScene);
    EXPECT_EQ(GameGlobalData.NowPlayLevel, 2);
    EXPECT_EQ(Server().userInfo->game_level, 2);
    EXPECT_EQ(LocalDataManager::Instance()->GetMyLevelNum(), 2);
    EXPECT_GE(LocalDataManager::Instance()->GetUserTrophy(1), 2);
    // The game goes straight on to level 2, so the clear popup's sound is never heard.
    EXPECT_EQ(TimesPlayed(SoundCommon::INGAME_CLEAR_POPUP), 0);
}

INSTANTIATE_TEST_SUITE_P(Options, SkippedEndingTest, testing::Values("skip_finale_level", "skip_success_popup_level"));

TEST_F(LevelEndingTest, TheFinaleBannerLeadsIntoTheCannon) {
    StartLevel(OpenBoard("moves 2\ngoals R:6"));
    // Calls the banner directly, without clearing the goals. After 3.4 s it is over and the cannon
    // takes the two moves.
    Level().ShowFinale();
    Wait(3.4);
    EXPECT_FALSE(GameGlobalData.isFinale);
    Until(EventType::Destroy_End);
    EXPECT_EQ(Moves(), 0);
}

TEST_F(LevelEndingTest, RunningOutOffersToContinueAndGivingUpFails) {
    StartLevel(OpenBoard("moves 1\ngoals R:99"));
    ASSERT_EQ(Autoplay(), Outcome::OutOfMoves);
    Click("coins");
    Settle();
    EXPECT_EQ(POPUP_DEFINE.POPUP_STATE, POPUP_COINSHOP);
    // Closing the coin shop must lead back to the offer, or the player would be stuck with no
    // moves and no choice.
    Click("close");
    Settle();
    ASSERT_EQ(POPUP_DEFINE.POPUP_STATE, POPUP_CONTINUE);
    Click("give_up");
    Settle();
    EXPECT_EQ(POPUP_DEFINE.POPUP_STATE, POPUP_LEVELFAIL);
}

// The shop was opened during the last turn; the offer waits for it instead of opening over it.
TEST_F(LevelEndingTest, AShopThatIsUpWhenTheMovesRunOutGivesWayToTheOffer) {
    StartLevel(OpenBoard("moves 1\ngoals R:99"));
    // With an empty stock the tool's button opens the shop instead of picking up the tool.
    Tools::AddStock(Tool::PunchGun, -Tools::Stock(Tool::PunchGun));
    LocalDataManager::Instance()->myCoin = 100;
    Click("punchgun");
    Settle();
    ASSERT_EQ(POPUP_DEFINE.POPUP_STATE, POPUP_INGAMEITEMSHOP);

    // Puts the game where the last turn ends, without playing it, while the shop stays open.
    MoveManager::Instance()->moveCount = 0;
    SetPhase(EventType::CheckMatch_End);
    Until(EventType::GameFailEnd);
    Wait(1);
    EXPECT_EQ(POPUP_DEFINE.POPUP_STATE, POPUP_INGAMEITEMSHOP);
    EXPECT_FALSE(IsVisible("give_up"));

    // The purchase closes the shop and the waiting offer appears, with the bought tool in stock.
    // The sound for running out is still heard just once.
    Click("buy1");
    Settle();
    ASSERT_EQ(POPUP_DEFINE.POPUP_STATE, POPUP_CONTINUE);
    EXPECT_EQ(Tools::Stock(Tool::PunchGun), 1);
    Click("give_up");
    Settle();
    EXPECT_EQ(POPUP_DEFINE.POPUP_STATE, POPUP_LEVELFAIL);
    EXPECT_EQ(TimesPlayed(SoundCommon::INGAME_OUTFOMOVE), 1);
}

TEST_F(LevelEndingTest, ASkippedFailEffectOpensThePopupOnce) {
    StartLevel(OpenBoard());
    SlideManager::Instance()->ShowFailEffect();
    SlideManager::Instance()->SkipFailAnimation();
    EXPECT_EQ(POPUP_DEFINE.POPUP_STATE, POPUP_LEVELFAIL);
    // Leaves time for the skipped effect to reach its own end, which must not open the popup
    // again.
    Wait(1);
    EXPECT_EQ(TimesPlayed(SoundCommon::INGAME_FAIL_POPUP), 1);
}

TEST_F(LevelEndingTest, ADeadBoardFailsAfterItsBanner) {
    // Two blocks of different colours can never match, and a shuffle cannot help.
    LoadLevel("no-drop-points\nboard\nR G");
    Until(EventType::Shuffle_Fail);
    // The banner holds the popup back: still closed at 1.2 s, open by 1.4 s.
    Wait(1.2);
    EXPECT_EQ(POPUP_DEFINE.POPUP_STATE, 0);
    Wait(0.2);
    EXPECT_EQ(POPUP_DEFINE.POPUP_STATE, POPUP_LEVELFAIL);
}

}  // namespace
}  // namespace frelbix
