// The services as a player meets them, in the whole game.
#include "core/popup_define.h"
#include "platform/log.h"
#include "services/local_data_manager.h"
#include "services/records/record_json.h"
#include "support/game_fixture.h"
#include "support/loopback_server.h"
#include "support/open_board.h"

namespace frelbix {
namespace {

using testing::Contains;
using testing::HasSubstr;

struct ServicesInGameTest : GameTest {
    void EnterLobby() {
        TheDriver();
        LocalDataManager::Instance()->SetPP();
        Settle();
    }

    static int Coins() { return LocalDataManager::Instance()->myCoin; }
};

TEST_F(ServicesInGameTest, ALevelIsWonAndSavedWhateverTheServerDoes) {
    // One server accepts and never answers, one answers with something that is neither JSON nor
    // valid UTF-8, and the last address has nobody behind it.
    const LoopbackServer silent({.silent = true}), babbling({.body = "<html>\xff"});
    for (const std::string& url : {silent.Url(), babbling.Url(), LoopbackServer::DeadUrl()}) {
        options.settings.Set("server.url", url);
        Restart();
        // Clears the trophies the previous round saved, which would otherwise satisfy the check
        // below.
        LocalDataManager::Instance()->SetUserTrophy(1, 0);
        StartLevel(OpenBoard("moves 10\ngoals R:3\nstars 1 2 3"));
        ASSERT_EQ(Autoplay(), Outcome::Clear) << url;
        // The trophies are read after a restart, so they must come from what was saved.
        Restart();
        EXPECT_EQ(LocalDataManager::Instance()->GetUserTrophy(1), 3) << url;
    }
}

TEST_F(ServicesInGameTest, TheStoreSheetCreditsOnlyAConfirmedPurchase) {
    EnterLobby();
    POPUP_DEFINE.Add(POPUP_COINSHOP);
    const auto openSheet = [this] {
        Settle();
        Click("buy2");
        Settle();
    };
    openSheet();
    EXPECT_THAT(VisibleTexts(), Contains(HasSubstr("No money is charged")));
    Click("cancel");
    openSheet();
    Press(Key::Escape);
    // Neither the cancel button nor Escape may change the balance.
    EXPECT_EQ(Coins(), 60);

    openSheet();
    Click("buy");
    Restart();
    // The 110 coins are credited once, 60 + 110 = 170, and are still there after a restart.
    EXPECT_EQ(Coins(), 170);
}

TEST_F(ServicesInGameTest, TheConsoleOutlivesTheBootAndPostsTheLog) {
    const LoopbackServer chat({.status = 200});
    options.settings.Set("dev", "true");
    options.settings.Set("log.webhook_url", chat.Url("/hook/secret-token"));
    EnterLobby();
    Log::Warning("a \"quoted\" \\ line\nand its tail");
    Click("console");
    Frames();
    EXPECT_THAT(VisibleTexts(), Contains(HasSubstr("and its tail")));

    Click("export_log");
    // Two exports in direct succession must both arrive; neither may swallow the other.
    Click("export_log");
    // Requests advance with the game's frames, so frames are run while waiting.
    ASSERT_TRUE(PollUntil([this] { Frames(); }, [&] { return chat.Requests().size() == 2; }));
    LoopbackServer::Request request = chat.Requests()[1];
    EXPECT_EQ(request.headers["Accept"], "application/vnd.tosslab.jandi-v2+json");
    EXPECT_THAT(request.body, testing::StartsWith(R"({"body":"Debug Log Trace","connectColor":"#FF9966",)"
                                                  R"("connectInfo":[{"title":"Log","description":")"));
    // Even after JSON decoding the line break is a backslash and an n, as the raw string shows,
    // while quotes and the backslash come back unchanged. The webhook's token must not appear in
    // the log.
    EXPECT_THAT(ParseJson(request.body)["connectInfo"][0]["description"].get<std::string>(),
                testing::AllOf(HasSubstr(R"(a "quoted" \ line\nand)"), testing::Not(HasSubstr("secret-token"))));
}

}  // namespace
}  // namespace frelbix
