/*
 * Checks the protocol through which a script drives the game: one line of JSON in, one JSON answer
 * out. Ask passes a raw line to Answer, so that malformed ones can be tried too, while Do sends a
 * proper request and expects it to succeed. The game keeps its state between requests, so the
 * order of the calls matters within a test.
 */
#include "drive/protocol.h"

#include "levels/level_drawing.h"
#include "services/records/record_json.h"
#include "support/game_fixture.h"

namespace frelbix {
namespace {

// Swapping the red block at (1, 3) with the blue one at (1, 2) lines up three reds in the second
// column. That meets the goal of three at once, and since red is not among the drops, no other way
// is open.
constexpr char kOneMove[] = R"(
    moves 5
    goals R:3
    drops Y G B V
    board
    .   R   O   .   .
      .   Y   .   .
    .   B   V   .   .
      .   R   .   .
    .   R   G   .   .
)";

class ProtocolTest : public GameTest {
protected:
    Json Ask(std::string_view line) { return Answer(TheDriver(), line); }
    Json Do(const Json& request) {
        const Json answer = Ask(request.dump());
        EXPECT_EQ(answer["ok"], true) << answer.dump();
        return answer;
    }
};

TEST_F(ProtocolTest, TheBootHandsOverToTheLobbyEveryTimeItIsEntered) {
    for (int visit = 0; visit < 2; ++visit) {
        // A braced list of pairs that start with a string becomes a JSON object, here {"do":
        // "state"}.
        EXPECT_EQ(Do({{"do", "state"}})["scene"], "GameStart");
        const Json lobby = Do({{"do", "settle"}});
        EXPECT_EQ(lobby["scene"], "LobbyTestScene");
        EXPECT_FALSE(lobby.contains("blocks"));
        // Goes back to the boot scene. After the second visit the game is left there, so the close
        // below is asked for in that scene and not in the lobby.
        TheDriver().TheRuntime().LoadSceneNow("GameStart");
    }
    EXPECT_EQ(Do({{"do", "close"}})["closed"], true) << "nothing there asks first";
}

TEST_F(ProtocolTest, AScriptPlaysARowAndSeesTheInstantOfAPhase) {
    Do({{"do", "level"}, {"row", ParseLevelDrawing(kOneMove)}});
    const Json ready = Do({{"do", "settle"}});
    EXPECT_EQ(ready["phase"], "ReadyInput");
    EXPECT_EQ(ready["goals"], Json({3}));
    EXPECT_EQ(ready["blocks"].size(), 8u);

    Do({{"do", "swap"}, {"from", {1, 3}}, {"to", {1, 2}}});
    const Json cleared = Do({{"do", "until"}, {"phase", "Destroy_End"}});
    EXPECT_EQ(cleared["phase"], "Destroy_End");
    EXPECT_EQ(cleared["moves"], 4);
    // Eight blocks less the three reds, seen before the refill adds new ones.
    EXPECT_EQ(cleared["blocks"].size(), 5u);
    // The goal is met already, so autoplay has nothing left but to let the level finish.
    EXPECT_EQ(Do({{"do", "autoplay"}})["result"], "clear");
}

TEST_F(ProtocolTest, ABadRequestIsAnsweredAndTheGameGoesOn) {
    const std::pair<const char*, const char*> cases[] = {
        {"nonsense", "JSON object"},
        {R"({"do":"dance"})", "dance"},
        {R"({"do":"wait"})", "seconds"},
        {R"({"do":"level","number":9999})", "levels are"},
        {R"({"do":"swap","from":[9,9],"to":[1,1]})", "cell"},
        {R"({"do":"click","name":"ghost"})", "ghost"},
        {R"({"do":"key","key":"Hyper"})", "Hyper"},
        {R"({"do":"autoplay","player":"expert"})", "no player \"expert\""},
        {R"({"do":"until","phase":"Drop_End"})", "120"},
        {R"({"do":"screenshot","path":"/no/such/folder/a.png"})", "cannot write"},
    };
    for (const auto& [line, reason] : cases) {
        const Json answer = Ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        // An answer without an error text yields an empty string here, which fails the check for
        // this line and lets the other cases run.
        EXPECT_THAT(answer.value("error", ""), testing::HasSubstr(reason)) << line;
    }
    // Refused requests are the script's mistakes and must not be added to the game's own errors.
    EXPECT_EQ(Do({{"do", "settle"}})["errors"], 0);
}

}  // namespace
}  // namespace frelbix
