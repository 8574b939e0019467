/*
 * Toggles item numbers in the tables of drops and goals and compares the rates and the text that
 * come out. A new DropTable starts with six colours in a column, and Toggle() takes out a kind
 * that is already there; many of the expected values rest on these two rules.
 */
#include <gmock/gmock.h>

#include "board/data_parsing_manager.h"
#include "editor/palette/drop_table.h"
#include "editor/palette/goal_table.h"

namespace frelbix {
namespace {

using testing::ElementsAre;

std::vector<int> Rates(const DropTable& table) {
    std::vector<int> rates;
    for (const DropObjectItem& entry : table.Rows()) rates.push_back(entry.dropRate);
    return rates;
}

TEST(DropTableTest, RatesShareOneHundred) {
    DropTable table;
    table.Toggle(7);
    // 100 / 7 rounds to 14, and the last row takes the 16 that remain.
    EXPECT_THAT(Rates(table), ElementsAre(14, 14, 14, 14, 14, 14, 16));
    for (const int id : {1, 2, 7}) table.Toggle(id);
    table.SetRate(1, 50);
    // Setting a rate rounds the others down and gives the remainder to none: 50 / 3 is 16, and the
    // sum is 98.
    EXPECT_THAT(Rates(table), ElementsAre(16, 50, 16, 16));
    table.SetRate(0, -5);
    EXPECT_THAT(Rates(table), ElementsAre(0, 33, 33, 33));
    table.SetRate(0, 150);
    EXPECT_THAT(Rates(table), ElementsAre(25, 25, 25, 25));

    for (int i = 0; i < 3; ++i) table.Remove(0);
    table.SetRate(0, 40);
    EXPECT_THAT(table.Text(), testing::StartsWith("-1^6^-1:40&"));
}

TEST(DropTableTest, OnlyKindsThatCanDropAreAdded) {
    DropTable table;
    table.ParseDropBlockString("");
    for (const int id : {10, 501, 600, 600, -200, -1, 64, 101, 202, 300, 400, 601, 700, 800, 900}) table.Toggle(id);
    EXPECT_EQ(table.Text(), "0^2^-1:33_-2^-1^4:33_74^0^-1:34&&&&&&&&");

    table.ParseDropBlockString(table.Text());
    // Items 500 and 501 are written as the same text, so after reading it back 500 takes out what
    // 501 added.
    table.Toggle(500);
    EXPECT_EQ(table.Text(), "0^2^-1:50_74^0^-1:50&&&&&&&&");
}

TEST(DropTableTest, AnEmptiedColumnDoesNotMoveTheLaterOnes) {
    DropTable table;
    table.ParseDropBlockString("-1^1^-1:100&-1^3^-1:100");
    table.Remove(0);
    EXPECT_EQ(DataParsingManager::ParseDropBlockString(table.Text())[1].at(0).dropObjectType.colorType,
              ColorType::Yellow);
    table.ParseDropBlockString(table.Text());
    EXPECT_TRUE(table.Rows().empty());
}

TEST(DropTableTest, ColumnsStayOneListUntilTheNextRead) {
    DropTable table;
    table.selectedColumn = 4;
    table.Toggle(1);
    table.ShareWithAllColumns();
    table.selectedColumn = 0;
    table.Toggle(2);
    EXPECT_EQ(table.Column(8).size(), 4u);

    // Reading gives the columns separate lists again, so a toggle in column 0 no longer reaches
    // column 8.
    table.ParseDropBlockString(table.Text());
    table.Toggle(3);
    EXPECT_EQ(table.Column(8).size(), 4u);
}

TEST(GoalTableTest, HoldsFourGoalsOfKindsThatExist) {
    GoalTable table;
    EXPECT_EQ(table.ParseCollectObjectString("6^-1^-1:2_oops"), 1);
    // 56 takes out the goal that was just read, kinds that cannot be goals are ignored, and 1
    // comes when four goals already fill the table.
    for (const int id : {56, -200, 105, 203, 310, 800, 500, 302, 700, 900, 1}) table.Toggle(id);
    EXPECT_EQ(table.Text(), "-2^-1^4:30_-2^2^2:30_-2^-1^7:30_-2^-1^8:30");

    table.Toggle(500);
    // The 12 stays, as an empty, a negative and a too large count are ignored.
    for (const char* typed : {"12", "", "-3", "70000"}) table.SetCollectCount(2, typed);
    EXPECT_EQ(table.Text(), "-2^2^2:30_-2^-1^7:30_-2^-1^8:12");
}

}  // namespace
}  // namespace frelbix
