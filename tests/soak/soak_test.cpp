// A few of the games that frelbix-soak plays by the thousand.
#include "core/pools.h"
#include "engine/node_state.h"
#include "soak/audit.h"
#include "soak/session.h"
#include "support/column_level.h"
#include "support/game_fixture.h"

namespace frelbix {

// A failing game is named by the command that replays it.
void PrintTo(const Session& session, std::ostream* out) {
    *out << session.ReplayCommand();
}

namespace {

class SoakTest : public LoggingTest, public testing::WithParamInterface<Session> {};

TEST_P(SoakTest, RunsWithoutFaultAndRepeatsExactly) {
    const SessionResult result = PlaySessionTwice(GetParam());
    EXPECT_STREQ(result.fault, "") << GetParam().ReplayCommand();
}

using enum Session::Player;

INSTANTIATE_TEST_SUITE_P(Short, SoakTest,
                         testing::Values(Session{Bot, "random", 1}, Session{Monkey, "random", 2},
                                         Session{Monkey, "5", 3}, Session{Monkey, "level", 4},
                                         Session{Monkey, "palette", 5}, Session{Monkey, "prototype", 6}));

// The window lets components rest until a change and lets still time pass without steps; the driver need not. The
// same game must come of both.
class RestingTest : public LoggingTest, public testing::WithParamInterface<Session> {};

TEST_P(RestingTest, PlaysTheSameGameWhenRestsHold) {
    Session resting = GetParam();
    resting.restsHold = true;
    const SessionResult stepped = PlaySession(GetParam());
    const SessionResult rested = PlaySession(resting);
    ASSERT_STREQ(stepped.fault, "") << GetParam().ReplayCommand();
    EXPECT_STREQ(rested.fault, "") << resting.ReplayCommand();
    EXPECT_EQ(rested.fingerprint, stepped.fingerprint) << resting.ReplayCommand();
    EXPECT_EQ(rested.turns, stepped.turns);
}

INSTANTIATE_TEST_SUITE_P(Short, RestingTest,
                         testing::Values(Session{Bot, "random", 7}, Session{Monkey, "random", 8},
                                         Session{Monkey, "5", 9}, Session{Monkey, "level", 10},
                                         Session{Monkey, "palette", 11}));

// Each tries out a board that the editor warned may never rest: one column of one colour, and many rockets.
INSTANTIATE_TEST_SUITE_P(EndlessRefill, SoakTest,
                         testing::Values(Session{Monkey, "level", 5005}, Session{Monkey, "palette", 2009}));

using AuditTest = GameTest;

TEST_F(AuditTest, NoticesASpoiltBoard) {
    const std::pair<const char*, Callback> kFaults[] = {
        {"belongs to another cell",
         [] {
             BlockAt({0, 0})->Attr().y = 2;
         }},
        {"is back in its pool",
         [] {
             BlockPool().Despawn(BlockAt({0, 0})->node);
         }},
        {"is drawn away",
         [] {
             LocalPosition(*BlockAt({0, 0})->node).y += 0.2f;
         }},
        {"does not show",
         [] {
             BlockAt({0, 0})->SetActive(false);
         }},
        {"not on the board",
         [] {
             CreateManager::Instance()->DeleteBlockData(BlockAt({0, 0}));
         }},
        {"never went back", [] { GameUIPool().Spawn("FX_AimMark"); }},
    };
    for (const auto& [fault, spoil] : kFaults) {
        StartLevel(ColumnLevel("B R R G R"));
        EXPECT_NO_THROW(AuditStillBoard());
        spoil();
        EXPECT_THAT([] { AuditStillBoard(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace frelbix
