/*
 * Covers the rule that derives a level's three stars from measured play, the drift allowed between
 * the rule and the stars as drawn, and the text record that keeps the measurements. Play supplies
 * one set of numbers, which the tests change a field at a time. A fingerprint of the drawing ties
 * a measurement to its level, and the folder tests at the end bring drawings, record and rule
 * together through CheckStarRule.
 */
#include "levels/star_rule.h"

#include <gmock/gmock.h>

#include <fstream>

#include "core/text_parse.h"
#include "drive/temporary_folder.h"
#include "levels/level_pack.h"
#include "services/records/record_json.h"

namespace frelbix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The casual player cleared 40 times with a median of 20000; the bot's clears range about 30000 to 50000.
MeasuredPlay Play() {
    return {"0123456789abcdef", 1, 200, 190, 40, 4500, 20000, 30000, 50000};
}

TEST(StarRule, SetsTheStarsFromThePlay) {
    // The first star is a third of the lowest score at which the goals were met: 4500 gives 1500.
    EXPECT_EQ(StarsByRule(Play(), false, 0), (std::array{1500, 20000, 50000}));
    EXPECT_EQ(StarsByRule(Play(), true, 12000), (std::array{12000, 20000, 50000})) << "the goal stays the first star";

    MeasuredPlay rarelyCleared = Play();
    // With 19 casual wins the median is not used any more, and 30000 from the bot takes its place.
    rarelyCleared.casualWins = 19;
    EXPECT_EQ(StarsByRule(rarelyCleared, false, 0)[1], 30000) << "the bot's weaker clears stand in";

    // A third of 240 is 80, which is raised to 100. The bot's quartile of 43210 lies below the
    // second star of 60000, so the third star is lifted to 60000 as well.
    MeasuredPlay odd = Play();
    odd.lowestAtGoals = 240;
    odd.casualMedian = 60000;
    odd.botUpperQuartile = 43210;
    EXPECT_EQ(StarsByRule(odd, false, 0), (std::array{100, 60000, 60000})) << "rounded, at least 100, and not falling";
}

TEST(StarRule, FlagsOnlyStarsThatStrayMoreThanAFifth) {
    // These stars sit on the limits, which are still allowed: 16000 is 20000 less a fifth, and
    // 60000 is 50000 plus a fifth. The first star has no such margin, and one point above 4500 is
    // a fault.
    EXPECT_THAT(StarDrift(Play(), {4500, 16000, 60000}, false), IsEmpty());
    EXPECT_THAT(StarDrift(Play(), {4501, 15900, 60100}, false),
                ElementsAre(HasSubstr("star 1, 4501, would hold back a player who met the goals with 4500"),
                            HasSubstr("star 2, 15900, is more than a fifth from the median of the casual"),
                            HasSubstr("star 3, 60100, is more than a fifth from the upper quartile")));
    EXPECT_THAT(StarDrift(Play(), {20000, 20000, 50000}, true), IsEmpty()) << "a score goal may be above the lowest";
}

TEST(StarRule, ReadsBackWhatItWritesAndRefusesABadRecord) {
    const PlayRecord record = {{7, Play()}, {12, Play()}};
    EXPECT_EQ(ParsePlayRecord(PrintPlayRecord(record)), record);

    // The numbering of lines includes comments and blanks. Levels are compared as numbers, so 07
    // and 7 are the same level.
    const std::pair<const char*, const char*> cases[] = {
        {"07 f 1 200 190 40 4500 20000 30000", "line 1: it needs 10 fields"},
        {"# a comment\n\nx f 1 200 190 40 4500 20000 30000 50000", "line 3: \"x\" is not a level"},
        {"07 f 1 200 190 -4 4500 20000 30000 50000", "\"-4\" is not a count"},
        {"07 f 1 200 190 40 4500 20000 30000 50000\n7 f 1 2 1 1 1 1 1 1", "line 2: the level is there twice"},
    };
    for (const auto& [text, reason] : cases) {
        try {
            ParsePlayRecord(text);
            // Reached only if nothing was thrown; without it a record that is wrongly accepted
            // would pass unseen.
            ADD_FAILURE() << text;
        } catch (const ParseError& error) {
            EXPECT_THAT(error.what(), HasSubstr(reason)) << text;
        }
    }
}

TEST(StarRule, FingerprintLeavesOutTheStarsCommentsAndSpacing) {
    const std::string drawing = "moves 18\nstars 1 2 3\n\nboard\nR ? ?\n";
    EXPECT_EQ(FingerprintOf(drawing), FingerprintOf("# tuned\nmoves   18 # fewer\nstars 4 5 6\nboard\n R  ?  ?"));
    EXPECT_NE(FingerprintOf(drawing), FingerprintOf("moves 17\nstars 1 2 3\nboard\nR ? ?\n"));
}

class StarRuleFolder : public testing::Test {
protected:
    void Draw(int level, const std::string& stars, const std::string& moves = "moves 18") {
        // The level number is padded to two digits, and PlayOf has to build the same name to find
        // the drawing again.
        std::ofstream(folder.Path() / fmt::format("{:02}.level", level)) << moves << "\ngoals R:5\n" << stars << "\n?";
    }

    std::vector<std::string> Check(const PlayRecord& record) {
        std::ofstream(folder.Path() / kPlayRecordFile) << PrintPlayRecord(record);
        return CheckStarRule(folder.Path(), PackLevels(folder.Path()));
    }

    // As measured on the level's drawing as it stands.
    MeasuredPlay PlayOf(int level) {
        // The fingerprint is taken from the file at the time of the call, so a level must be drawn
        // before this is called.
        std::ifstream file(folder.Path() / fmt::format("{:02}.level", level));
        MeasuredPlay play = Play();
        play.fingerprint = FingerprintOf(std::string(std::istreambuf_iterator<char>(file), {}));
        return play;
    }

    const TemporaryFolder folder;
};

TEST_F(StarRuleFolder, HoldsEachLevelToItsLineOfTheRecord) {
    Draw(1, "stars 1500 20000 50000");
    Draw(2, "stars 1500 20000 70000");
    Draw(3, "stars 1500 20000 50000");
    EXPECT_THAT(CheckStarRule(folder.Path(), PackLevels(folder.Path())), IsEmpty()) << "no record, nothing to hold to";

    // These are kept from before the drawings change below. Measuring again after the change would
    // give level 3 a fitting fingerprint and hide that its play is out of date.
    const MeasuredPlay first = PlayOf(1), second = PlayOf(2), third = PlayOf(3);
    EXPECT_THAT(Check({{1, first}, {2, second}, {3, third}}),
                ElementsAre("level 2: star 3, 70000, is more than a fifth from the upper quartile of the bot's "
                            "clears, 50000"));

    // The new stars of level 1 stay within the limits and do not touch its fingerprint, so it has
    // no fault. Level 2 is left out of the record, so its third star of 70000 is no longer
    // compared with anything.
    Draw(1, "stars 1000 21000 55000");
    Draw(3, "stars 1500 20000 50000", "moves 12");
    EXPECT_THAT(Check({{1, first}, {3, third}}), ElementsAre("level 2: its play has not been measured",
                                                             "level 3: it has changed since its play was measured"))
        << "new stars alone keep the fingerprint";

    // A record that cannot be read is returned as a single fault and does not throw.
    std::ofstream(folder.Path() / kPlayRecordFile) << "01 f 1";
    EXPECT_THAT(CheckStarRule(folder.Path(), PackLevels(folder.Path())),
                ElementsAre(HasSubstr("play.txt: line 1: it needs 10 fields")));
}

}  // namespace
}  // namespace frelbix
