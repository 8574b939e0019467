/*
 * Checks what the player sees around the board: score, floating numbers, star bar, tool slots, top
 * bar, coin and sale timer. Most tests call the managers directly instead of playing turns, then
 * wait for the animation and compare the displayed text or position with the stored value. The
 * score itself changes at once while its text counts up to it, which is why the text is read after
 * a wait.
 */
#include "board/tile_object.h"
#include "core/audio_manager.h"
#include "core/pools.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/node.h"
#include "level/tool.h"
#include "level_fixture.h"
#include "ui/ingame/ui_manager.h"

namespace frelbix {
namespace {

using HudTest = LevelTest;

// The pool also hands out other interface nodes, so the numbers are picked out by the start of
// their name.
std::vector<Ref<Node>> FloatingNumbers() {
    std::vector<Ref<Node>> numbers = GameUIPool().Spawned();
    std::erase_if(numbers, [](Ref<Node> node) { return !node->name.starts_with("Num_Score_Easy"); });
    return numbers;
}

TEST_F(HudTest, TheComboMultipliesAllButCollectedPointsAndLargeOnesShowLarger) {
    StartLevel(OpenBoard());
    // Points are the base times the combo, with a combo of 0 counting as 1: 20 x 60 = 1200. A
    // collected award ignores the combo, so 3000 at combo 4 stays 3000 and keeps scale 1.
    const struct {
        int combo, base;
        bool isCollect;
        int points;
        float scale;
    } kCases[] = {{0, 60, false, 60, 1},        {3, 60, false, 180, 1},        {20, 60, false, 1200, 1.1f},
                  {1, 9999, false, 9999, 1.2f}, {2, 5000, false, 10000, 1.3f}, {4, 3000, true, 3000, 1}};
    for (const auto& [combo, base, isCollect, points, scale] : kCases) {
        Level().ComboCount = combo;
        const int before = Score().currentScore;
        Score().AddScore(base, BlockAt({2, 2}), isCollect);
        EXPECT_EQ(Score().currentScore - before, points);
        ASSERT_EQ(FloatingNumbers().size(), 1u);
        EXPECT_EQ(FloatingNumbers()[0]->localScale.x, scale);
        // Lets the number return to the pool; otherwise the next case would find two.
        Wait(0.9);
    }
    EXPECT_EQ(Score().scoreText->text, "24,439");

    // An award of 0 shows no number, so the one found below belongs to the second call, which has
    // a tile and a side in place of a block.
    Score().AddScore(0, BlockAt({2, 2}), false);
    Score().AddScore(100, nullptr, true, TileAt({2, 2}), false, 2);
    ASSERT_EQ(FloatingNumbers().size(), 1u);
    const Vec2 besideTheFence = Vec2(TileAt({2, 2})->node->WorldPosition()) + Vec2(0.3f, 0.2f);
    EXPECT_LT(Distance(FloatingNumbers()[0]->WorldPosition(), besideTheFence), 1e-4);
}

// A level row may ask for any number of moves, and the finale pays each of them.
TEST_F(HudTest, ScoresStopAtTheLargestInt) {
    StartLevel(OpenBoard("goals R:99"));
    Level().ComboCount = 1000;
    // 5,000,000 x 1000 is 5,000,000,000, more than an int holds, so the product must be limited
    // before it is stored. The later 3000 tests the sum in the same way.
    Score().AddScore(5'000'000, BlockAt({2, 2}), false);
    EXPECT_EQ(Score().currentScore, std::numeric_limits<int>::max());
    Level().ComboCount = 0;
    Score().AddScore(3000, nullptr, true);
    EXPECT_EQ(Score().currentScore, std::numeric_limits<int>::max());
    Wait(1);
    EXPECT_EQ(Score().scoreText->text, "2,147,483,647");
}

// Each slot shows its own tool's stock, and the sign to buy more where there is none.
TEST_F(HudTest, EachToolSlotShowsItsOwnStock) {
    StartLevel(OpenBoard());
    for (std::size_t slot = 0; slot < kTools.size(); ++slot) {
        // Adds the difference, which leaves the stock equal to the slot index: with 5 in stock,
        // slot 2 gets -3. Slot 0 ends up empty and is the one that offers more.
        Tools::AddStock(kTools[slot], int(slot) - Tools::Stock(kTools[slot]));
    }
    Frames();
    const PerTool<ToolSlot>& slots = UIManager::Instance()->slots;
    for (std::size_t slot = 0; slot < kTools.size(); ++slot) {
        SCOPED_TRACE(Tools::Name(kTools[slot]));
        EXPECT_EQ(slots[slot].addObject->IsActive(), slot == 0);
        EXPECT_EQ(slots[slot].countObject->IsActive(), slot > 0);
        EXPECT_EQ(slots[slot].countText->text, std::to_string(slot));
    }
}

TEST_F(HudTest, EachBandIsCelebratedOnceAndTheLatestMedalStays) {
    StartLevel(OpenBoard("goals R:99\nstars 750 1500 3000"));
    // 750 and 1500 are a quarter and a half of the third star's 3000, so the two stars stand 35
    // units apart.
    EXPECT_EQ(Score().stars[0]->node->AnchoredPosition().x, 363);
    EXPECT_EQ(Score().stars[1]->node->AnchoredPosition().x, 398);

    // The totals run 749, 750, 751, 3000. The third award stays inside the bronze band and must
    // not celebrate again; the last jumps over silver, whose sound is then never played.
    for (const auto& [points, trophy] : {std::pair{749, 0}, {1, 1}, {1, 1}, {2249, 3}}) {
        Score().AddScore(points, nullptr, true);
        EXPECT_EQ(Score().TrophyIndex, trophy);
        Wait(0.1);
    }
    Wait(1);
    EXPECT_EQ(Score().scoreText->text, "3,000");
    EXPECT_FLOAT_EQ(Score().fillImage->fillAmount, 0.875f);
    EXPECT_EQ(Score().trophyImage->picture, Picture("icon/trophy_gold"));
    EXPECT_EQ(TimesPlayed(SoundCommon::GET_BRONZE), 1);
    EXPECT_EQ(TimesPlayed(SoundCommon::GET_SILVER), 0);
}

TEST_F(HudTest, AThirdStarOfZeroLeavesTheBarEmpty) {
    // The third star is the divisor for the bar and the star positions, so 0 needs its own answer:
    // an empty bar and stars at its start.
    StartLevel(OpenBoard("goals R:99\nstars 0 0 0"));
    Score().AddScore(60, nullptr, true);
    Wait(1);
    EXPECT_EQ(Score().fillImage->fillAmount, 0);
    EXPECT_EQ(Score().stars[0]->node->AnchoredPosition().x, ScoreManager::kBarStartX);
}

TEST_F(HudTest, OverlappingShakesEndAtRest) {
    StartLevel(OpenBoard());
    Play().ShakeTopUI();
    Wait(0.1);
    EXPECT_NE(Play().TopUIObject->AnchoredPosition(), GamePlay::kTopBarRest);
    // Starts while the bar is displaced. Taking the current position as the place to return to
    // would leave the bar off its rest for good.
    Play().ShakeTopUI();
    Wait(1);
    EXPECT_EQ(Play().TopUIObject->AnchoredPosition(), GamePlay::kTopBarRest);
}

TEST_F(HudTest, AnOldFadeOutDoesNotHideANewCoin) {
    StartLevel(OpenBoard());
    const Ref<Node> coin = Play().imgCoinAlpha->node;
    Play().CoinAlphaInEffect(0.8f);
    Play().CoinAlphaOutEffect();
    // Stops just after the fade-out's delay has run out, so the new fade-in meets a fade-out that
    // has already begun.
    Wait(LocalDataManager::Instance()->var.EarnAlphaWaitTime + 0.05);
    Play().CoinAlphaInEffect(0.8f);
    Wait(1);
    EXPECT_TRUE(coin->IsActive());
    EXPECT_FLOAT_EQ(coin->tint.a, 0.8f);
    Play().CoinAlphaOutEffect();
    Wait(1);
    EXPECT_FALSE(coin->IsActive());
}

TEST_F(HudTest, TheSaleTimerShowsDaysFromAHundredHoursOn) {
    StartLevel(OpenBoard());
    Play().CheckSale();
    EXPECT_FALSE(Play().SaleTimeObj->IsActive());
    Server().coinSaleInfo->remain_time = 5;
    Play().CheckSale();
    EXPECT_TRUE(Play().SaleTimeObj->IsActive());
    // 3725 s is 1 h, 2 min and 5 s. 360000 s is exactly 100 h, which turns into 4 days and 4
    // hours.
    for (const auto& [seconds, text] : {std::pair{3725, "01:02:05"}, {359999, "99:59:59"}, {360000, "4D 04:00:00"}}) {
        Play().RemainSaleTimeCal(seconds);
        EXPECT_EQ(Play().SaleTimeText->text, text);
    }
}

}  // namespace
}  // namespace frelbix
