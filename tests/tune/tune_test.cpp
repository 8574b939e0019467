#include <gmock/gmock.h>

#include "tune/report.h"

namespace frelbix {
namespace {

using testing::HasSubstr;

TEST(Tune, ReportsWinsLossesAndFaultsEachWithItsOwnTrial) {
    const Trial trials[] = {{"42", 5, 40}, {"42", 5, 1}, {"no-such.level", 7}};
    const std::vector<TrialResult> results = PlayTrials(trials, 2);

    EXPECT_TRUE(results[0].isWon);
    EXPECT_GT(results[0].movesLeft, 0) << "counted before the finale spends them";
    EXPECT_GT(results[0].scoreAtGoals, 0);
    EXPECT_LT(results[0].scoreAtGoals, results[0].finalScore);
    EXPECT_FALSE(results[1].isWon);
    EXPECT_STREQ(results[1].fault, "");

    const std::string report = Report(trials, results);
    EXPECT_THAT(report, HasSubstr("won 1 of 3"));
    EXPECT_THAT(report, HasSubstr("FAULT on seed 7: cannot read the drawing"));
}

}  // namespace
}  // namespace frelbix
