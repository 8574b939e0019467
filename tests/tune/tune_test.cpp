/*
 * Plays four trials, one of them on a drawing that cannot be read, and follows the results into
 * the report and the measurement. Scores are compared with one another and not with fixed numbers.
 */
#include <gmock/gmock.h>

#include "tune/report.h"

namespace frelbix {
namespace {

using testing::HasSubstr;

TEST(Tune, ReportsEachPlayerWithItsWinsLossesAndFaults) {
    // The first two trials differ only in their last number, 40 against 1, which turns the win
    // into a loss.
    const Trial trials[] = {
        {"42", 5, 40}, {"42", 5, 1}, {"42", 5, 40, Player::Casual}, {"no-such.level", 7, {}, Player::Casual}};
    const std::vector<TrialResult> results = PlayTrials(trials, 2);

    EXPECT_TRUE(results[0].isWon);
    EXPECT_GT(results[0].movesLeft, 0) << "counted before the finale spends them";
    EXPECT_GT(results[0].scoreAtGoals, 0);
    EXPECT_LT(results[0].scoreAtGoals, results[0].finalScore);
    EXPECT_FALSE(results[1].isWon);
    // Losing is an ordinary result, so it leaves the fault text empty.
    EXPECT_STREQ(results[1].fault, "");
    ASSERT_TRUE(results[2].isWon);
    EXPECT_GT(results[2].movesUsed, results[0].movesUsed) << "the casual player aims at nothing";

    const std::string report = Report(trials, results);
    EXPECT_THAT(report, HasSubstr("bot: won 1 of 2"));
    EXPECT_THAT(report, HasSubstr("casual: won 1 of 2"));
    EXPECT_THAT(report, HasSubstr("FAULT on seed 7 (casual): cannot read the drawing"));

    const MeasuredPlay play = Measure(trials, results);
    EXPECT_EQ(play.games, 2);
    EXPECT_EQ(play.botWins, 1);
    EXPECT_EQ(play.casualWins, 1);
    EXPECT_EQ(play.lowestAtGoals, std::min(results[0].scoreAtGoals, results[2].scoreAtGoals));
    // Each player has a single win, and its final score is what the median and the upper quartile
    // come to.
    EXPECT_EQ(play.casualMedian, results[2].finalScore);
    EXPECT_EQ(play.botUpperQuartile, results[0].finalScore);
}

}  // namespace
}  // namespace frelbix
