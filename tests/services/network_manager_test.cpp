/*
 * Drives the login client through whole frames of a booted game, first against a loopback HTTP
 * server and then through a scripted transport whose requests wait until the test answers them.
 * Booting posts the version check and the login as one batched command. The reply then passes
 * through parsing, masking for the log and storing of the id, so the tests compare GameGlobalData,
 * the preferences, the sent forms and the log. Settings and saved ids have to be in place before
 * Boot wherever the first request depends on them. The last tests take the typed requests, which
 * prepare forms and read replies but post nothing.
 */
#include "services/network_manager.h"

#include "platform/device.h"
#include "services/locale_manager.h"
#include "services/typed_requests.h"
#include "services/user_id.h"
#include "services_fixture.h"

namespace frelbix {
namespace {

using testing::HasSubstr;
using testing::Not;

// Language versions arrive as text. The "3" for ko is read as the number 3 below, and the "x" for
// de, which is no number, must not stop the login.
constexpr char kVersionOk[] = R"({"id":0,"success":true,"result":{},"lang":{"lang_de_ver":"x","lang_ko_ver":"3"}})";

// Puts the version item first and the auth item second, the order in which the two commands are
// sent. The client goes by place and id, so swapping them would make both count as out of place.
std::string LoginReply(std::string_view authItem, std::string_view versionItem = kVersionOk) {
    return fmt::format("[{},{}]", versionItem, authItem);
}

struct LoginTest : ServicesTest {
    // Needs at least one sent request, because back() on an empty list is undefined.
    std::string LastCommands() const { return std::string(http.sent.back().FormValue("commands")); }

    // Initialised with the fixture, so the script is in place before a test body can call Boot.
    ScriptedHttp& http = ScriptHttp();
};

TEST_F(ServicesTest, LogsInAndReportsOverRealHttp) {
    LoopbackServer server({.body = LoginReply(R"({"id":1,"result":{"vs_uid":"user-4711"}})")});
    platform.settings.Set("server.url", server.Url());
    Boot();
    const Ref<NetworkManager> client = NetworkManager::Instance();
    // A reply over a real socket arrives at no fixed frame, so the test runs frames until the flag
    // is set. It is an ASSERT because the lines below read what the login stored.
    ASSERT_TRUE(FramesUntil([&] { return client->checkAuthFinished; }));
    EXPECT_EQ(GameGlobalData.vs_uid, "user-4711");
    EXPECT_EQ(LocaleManager::Instance()->GetServerLanguageVersion(LOCALE_CODE::ko), 3);
    // With no id saved yet, check_version carries "none" and check_auth names the device instead
    // of a user.
    EXPECT_EQ(
        server.Requests()[0].form["commands"],
        R"([{"cmd":"check_version","id":0,"params":{"vs_uid":"none","device":"android","version":100,"locale":"en"}},)"
        R"({"cmd":"check_auth","id":1,"params":{"device_id":")" +
            platform.device->Facts().uniqueId + R"(","device":"android","version":100,"locale":"en","ad_id":""}}])");

    // Holds the call, the command name, the keys that follow the common ones, and the log text
    // that marks the reply. BuyCoin(4) goes out as cid 5, one more than its argument.
    const std::tuple<Callback, const char*, const char*, const char*> reports[] = {
        {[&] { client->SendGameStart(7); }, "game_start", R"("gid":7)", "Game start : ["},
        {[&] { client->GameResult(false, 1234, 7); }, "game_end", R"("score":1234,"gid":7,"result":"fail")",
         "Game End : ["},
        {[&] { client->BuyCoin(4); }, "buy_coin", R"("purchase_type":"coin","cid":5)", "buy_coin : ["},
        {[&] { client->BuyPackage(); }, "buy_package", R"("purchase_type":"package","pid":1)", "buy_package : ["},
    };
    for (const auto& [send, command, ownKeys, logged] : reports) {
        send();
        // Waiting for the logged reply keeps the commands apart, so that Requests().back() below
        // is the one just sent.
        ASSERT_TRUE(FramesUntil([logged = logged] { return WholeLog().find(logged) != std::string::npos; }));
        // Doubled braces are fmt's way to write a single one. The common keys now carry the id
        // from the login above.
        EXPECT_EQ(server.Requests().back().form["commands"],
                  fmt::format(
                      R"({{"cmd":"{}","id":0,"params":{{"vs_uid":"user-4711","device":"android","version":100,{}}}}})",
                      command, ownKeys));
    }
}

TEST_F(ServicesTest, TheStandInServerLogsThePlayerInAndKeepsAnIdFromElsewhere) {
    Boot();
    Frames();
    EXPECT_TRUE(NetworkManager::Instance()->checkAuthFinished);
    EXPECT_EQ(Prefs().GetString("VS_UID"), "local-player");

    // A new version check picks up the id now in the preferences, and the local server's answer
    // must not replace it with "local-player".
    Prefs().SetString("VS_UID", "from-a-real-server");
    NetworkManager::Instance()->SendVersionCheck();
    Frames();
    EXPECT_EQ(GameGlobalData.vs_uid, "from-a-real-server");
}

TEST_F(LoginTest, EachRequestHasItsOwnLimitsAndAFailedLoginIsNotRepeated) {
    platform.settings.Set("dev", "true");
    // Both addresses are set so that the url check at the end shows that "dev" picks the
    // development one.
    platform.settings.Set("server.url", "live");
    platform.settings.Set("server.dev_url", "development");
    Boot();
    NetworkManager::Instance()->SendGameStart(1);
    NetworkManager::Instance()->GameResult(true, 0, 1);
    while (!http.open.empty()) http.Answer({HttpResponse::State::TimedOut});
    // The longest pause between repeated logins is 8 seconds, as the test of nonsense replies
    // shows, so a repeat would have been sent within these 30.
    Wait(30);

    std::string attempts;
    for (const HttpRequest& sent : http.sent) attempts += fmt::format("{}/{} ", sent.connectTimeout, sent.timeout);
    // Each pair is the connect limit and the whole limit, in the order of sending. A repeated
    // login would add a sixth pair.
    EXPECT_EQ(attempts, "2/10 3/5 10/20 10/20 10/20 ");
    EXPECT_EQ(http.sent[0].url, "development");
}

TEST_F(LoginTest, ARefusalShedsTheIdAndLogsInByDevice) {
    Prefs().SetString("VS_UID", "stale");
    Boot();
    Frames();
    // A saved id is tried first, and then the device is not named.
    EXPECT_THAT(LastCommands(), Not(HasSubstr("device_id")));

    http.Reply(LoginReply(R"({"id":1,"success":false,"result":{}})"));
    // The version item of the same reply is still applied, so the texts load although the login
    // was refused.
    EXPECT_TRUE(LocaleManager::Instance()->Loaded());
    EXPECT_FALSE(NetworkManager::Instance()->checkAuthFinished);
    // The refused id is replaced by "none", and the next login goes out at once without waiting
    // for another call.
    EXPECT_EQ(Prefs().GetString("VS_UID"), "none");
    EXPECT_THAT(LastCommands(), HasSubstr("device_id"));
    // Item 1 of the batch is check_auth.
    EXPECT_EQ(ParseJson(LastCommands())[1]["params"]["ad_id"], Prefs().GetString("ADVERTISING_ID"));
}

TEST_F(LoginTest, ItemsWithoutAResultOrOutOfPlaceArePassedOver) {
    Prefs().SetString("VS_UID", "kept");
    Boot();
    // The version item has no result, and the auth item carries id 0 in the place of id 1. The
    // first still ends the version check but loads no texts, the second leaves the saved id alone,
    // and neither causes another request.
    http.Reply(LoginReply(R"({"id":0,"result":{"vs_uid":"other"}})", R"({"id":0,"success":false})"));
    EXPECT_TRUE(NetworkManager::Instance()->InitialVersionCheckSuccessed);
    EXPECT_FALSE(LocaleManager::Instance()->Loaded());
    EXPECT_EQ(Prefs().GetString("VS_UID"), "kept");
    EXPECT_EQ(http.sent.size(), 1u);
}

TEST_F(LoginTest, NonsenseIsAnsweredAtOnceThenEverMoreSlowlyAndOnlyFiveTimes) {
    Boot();
    std::vector<int> secondsOfReplies;
    // Runs one minute at 60 frames a second. The frame advances after the body, so the first
    // request is answered at frame 0.
    for (int frame = 0; frame < 60 * 60; ++frame, Frames()) {
        while (!http.open.empty()) {
            // Rounds to the nearest second, which absorbs a few frames of delay: frame 63 gives 93
            // / 60 = 1, and frame 29 gives 0.
            secondsOfReplies.push_back((frame + 30) / 60);
            // The size already counts this reply, so the odd ones are HTML and the even ones are
            // 100,000 open brackets, far deeper than the 64 levels ParseJson accepts.
            http.Reply(secondsOfReplies.size() % 2 ? "<html>Oops" : std::string(100'000, '['));
        }
    }
    // Six replies are the first try and five repeats. The repeats wait 0, 1, 2, 4 and 8 seconds,
    // which adds up to 0, 1, 3, 7 and 15.
    EXPECT_THAT(secondsOfReplies, testing::ElementsAre(0, 0, 1, 3, 7, 15));
}

TEST_F(LoginTest, NoIdReachesTheLog) {
    Boot();
    Frames();
    // The text breaks off inside the id, so it cannot be parsed and no closing quote marks where
    // the id ends.
    http.Reply(R"([{"id":1,"result":{"vs_uid" : "cut-off-secr)");
    // An id given as a number is kept as its text, and is masked in later replies that are not
    // JSON at all.
    http.Reply(LoginReply(R"({"id":1,"result":{"vs_uid":98765432}})"));
    NetworkManager::Instance()->BuyPackage();
    http.Reply("thanks, 98765432");

    EXPECT_EQ(GameGlobalData.vs_uid, "98765432");
    for (const char* line : {"dd : [", "cc : ***", "advertisingId *** False", "buy_package : thanks, ***"}) {
        EXPECT_THAT(WholeLog(), HasSubstr(line));
    }
    // "secr" is the tail of the id that was cut off, so finding it would mean that even a part had
    // been logged.
    for (const std::string& id :
         {std::string("secr"), GameGlobalData.vs_uid, NetworkManager::Instance()->AdvertisingID}) {
        EXPECT_THAT(WholeLog(), Not(HasSubstr(id)));
    }
}

TEST_F(LoginTest, IdsAreMaskedAsTheReplyMeansThemWhateverItsEscapes) {
    Boot();
    Frames();
    // The escaped quote belongs to the id. A mask that stopped at the first quote character would
    // leave the rest readable.
    http.Reply(LoginReply(R"({"id":1,"result":{"vs_uid":"ab\"LEAKME1-user-4711"}})"));
    EXPECT_EQ(GameGlobalData.vs_uid, "ab\"LEAKME1-user-4711");
    NetworkManager::Instance()->BuyPackage();
    http.Reply(R"({"echo":"ab\"LEAKME1-user-4711","vs\u005fuid":"LEAKME2","n":[1,"x"]})");
    NetworkManager::Instance()->BuyCoin(0);
    // This is no JSON, so the escaped key cannot be decoded, and the log stops before the
    // backslash.
    http.Reply(R"(<p>"vs\u005fuid":"LEAKME3</p>)");

    EXPECT_THAT(WholeLog(), HasSubstr(R"(buy_package : {"echo":"***","vs_uid":"***","n":[1,"x"]})"));
    EXPECT_THAT(WholeLog(), HasSubstr(R"(buy_coin : <p>"vs...)"));
    EXPECT_THAT(WholeLog(), Not(HasSubstr("LEAKME")));
}

// The json is pasted into the reply as it is, so a text id has to bring its own quotes.
struct GivenId {
    std::string json;
    std::optional<std::string> stored;  // none for a refused one

    // GoogleTest prints the parameter through this. Only 40 characters are shown because some of
    // the ids are very long.
    friend void PrintTo(const GivenId& id, std::ostream* out) { *out << id.json.substr(0, 40); }
};

// Exactly at the limit. The list below adds one more u to go just beyond it.
const std::string kLongestId(kLongestUserId, 'u');

class GivenIdTest : public LoginTest, public testing::WithParamInterface<GivenId> {};

// A number beyond the integers would be stored rounded, and a long text sent with every request: such a reply is not
// understood, and the login is sent again.
TEST_P(GivenIdTest, IsStoredOnlyIfItCanBeAsItWasGiven) {
    const auto& [given, stored] = GetParam();
    Prefs().SetString("VS_UID", "kept");
    Boot();
    http.Reply(LoginReply(R"({"id":1,"result":{"vs_uid":)" + given + "}}"));
    // A refused id leaves the saved one in place.
    EXPECT_EQ(Prefs().GetString("VS_UID"), stored.value_or("kept"));
    EXPECT_EQ(NetworkManager::Instance()->checkAuthFinished, stored.has_value());
    EXPECT_EQ(http.sent.size(), stored ? 1u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Ids, GivenIdTest,
                         testing::Values(GivenId{"123456789012345678901234567890123", std::nullopt},
                                         GivenId{"1.5", std::nullopt}, GivenId{"{}", std::nullopt},
                                         GivenId{"null", std::nullopt}, GivenId{'"' + kLongestId + "u\"", std::nullopt},
                                         GivenId{'"' + kLongestId + '"', kLongestId}, GivenId{"-42", "-42"}));

// The reply that brings a new id is logged before the id is stored.
TEST_F(LoginTest, ANewIdIsMaskedWhereverTheReplyRepeatsIt) {
    Boot();
    Frames();
    // The array is broken near its end, so the id has to be found in the raw text, and masked
    // again where the greeting repeats it.
    http.Reply(R"([{"id":1,"result":{"vs_uid":"NEWID-4711"}}, "welcome NEWID-4711", not json)");
    // The note comes before the id in the same object, so the id must be known before any of the
    // reply is written.
    http.Reply(LoginReply(R"({"id":1,"result":{"note":"welcome NEWID-4712","vs_uid":"NEWID-4712"}})"));
    EXPECT_EQ(GameGlobalData.vs_uid, "NEWID-4712");
    EXPECT_THAT(WholeLog(), HasSubstr(R"("welcome ***", not json)"));
    EXPECT_THAT(WholeLog(), HasSubstr(R"({"note":"welcome ***","vs_uid":"***"})"));
    EXPECT_THAT(WholeLog(), Not(HasSubstr("NEWID")));
}

// A line of its own would look like the game's, and an escape would clear the terminal or colour what follows.
TEST_F(LoginTest, ControlCharactersInAReplyAreWrittenAsEscapes) {
    Boot();
    Frames();
    const std::size_t before = Log::History().size();
    // The literal is split because a hex escape takes all hex digits that follow, and "\x9b31"
    // would be one escape too large for a char. The bytes c2 9b are the UTF-8 form of the control
    // character U+009B, and ff is not valid UTF-8.
    http.Reply(
        "<p>\n12:00:00.000 error forged\r\t\x1b[2J\x7f\xc2\x9b"
        "31m\xff\xc3\xa9</p>");
    EXPECT_THAT(WholeLog(), HasSubstr(R"(dd : <p>\n12:00:00.000 error forged\r\t\x1b[2J\x7f\u009b31m\xffé</p>)"));
    EXPECT_EQ(Log::History().size(), before + 2);  // the reply and "errer"
    for (const Log::Line& line : Log::History()) {
        // The unsigned type matters: where char is signed, the bytes of é would be negative and
        // count as below 0x20.
        EXPECT_TRUE(std::ranges::none_of(line.text, [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
            << line.text;
    }
}

TEST_F(LoginTest, AReplyOfAHundredThousandsOfObjectsIsReadAndLoggedShort) {
    Boot();
    Frames();
    std::string padding;
    // Adds 900,000 characters after the id. The reply must be read to its end for the login to
    // count, while its log line stays short.
    for (int i = 0; i < 300'000; ++i) padding += ",{}";
    http.Reply("[" + std::string(kVersionOk) + R"(,{"id":1,"result":{"vs_uid":"user-4711"}})" + padding + "]");
    EXPECT_EQ(GameGlobalData.vs_uid, "user-4711");
    const std::string log = WholeLog();
    const std::size_t line = log.find("dd : [");
    ASSERT_NE(line, log.npos);
    EXPECT_LT(log.find('\n', line) - line, 2100u);
}

using namespace Typed;
using enum NETWORK_ERROR_CODE;
using TypedRequestTest = LoginTest;

TEST_F(TypedRequestTest, PrepareTheirFormButPostNothing) {
    // Nothing has booted or logged in, so the id in the form is empty and not "none".
    EXPECT_EQ(send_game_level_rank(7).form.at(0).value,
              R"({"cmd":"game_level_rank","id":0,"params":{"vs_uid":"","gid":7,"access_token":""}})");
    EXPECT_THAT(send_check_version_auth_option().form.at(0).value,
                testing::EndsWith(R"("ad_id":""}},{"cmd":"check_game_options","id":2,"params":{}}])"));

    std::string heard;
    const auto subscribe = [&] {
        // A refusal to post is heard as a code when online and as a text when offline, so the
        // joined string shows both outcomes in order.
        send_check_auth().Subscribe([&](NETWORK_ERROR_CODE code) { heard += std::to_string(int(code)); },
                                    [&](std::string_view error) { heard += error; });
    };
    subscribe();
    platform.settings.Set("device.offline", "true");
    subscribe();
    EXPECT_EQ(heard, "5NetworkReachability.NotReachable");
    EXPECT_TRUE(http.sent.empty());
}

TEST_F(TypedRequestTest, RepliesAreReadAndApplied) {
    check_auth::Response auth;
    // An array without items, an item that reports failure and a complete item give three
    // different codes.
    EXPECT_EQ(FromJson("[]", auth), EMPTY_RESPONSE);
    EXPECT_EQ(FromJson(R"([{"success":false}])", auth), RESULT_FAILED);
    EXPECT_EQ(FromJson(R"([{"success":true,"result":{"vs_uid":"typed"}}])", auth), SUCCESS);
    check_auth::ResponeHandler(auth);
    EXPECT_EQ(GameGlobalData.vs_uid, "typed");
    // The typed handler sets the id for this run only; it does not save it as the login client
    // does.
    EXPECT_FALSE(Prefs().HasKey("VS_UID"));
    const std::string tooLong(kLongestUserId + 1, 'u');
    // An id one character too long still parses. It is the handler that ignores it and keeps the
    // earlier one.
    EXPECT_EQ(FromJson(R"([{"success":true,"result":{"vs_uid":")" + tooLong + R"("}}])", auth), SUCCESS);
    check_auth::ResponeHandler(auth);
    EXPECT_EQ(GameGlobalData.vs_uid, "typed");

    check_version_auth_option::Response all;
    // The combined reply needs three items, one for each of its commands.
    EXPECT_EQ(FromJson("[{},{}]", all), JSON_PARSING_FAILED);
    // The middle item does not report success, so its id is not applied although the items around
    // it are. Of the two options with the same id, the later value wins.
    EXPECT_EQ(FromJson(R"([{"success":true,"result":{"force_update":1,"link":"here"}}, {"result":{"vs_uid":"refused"}},
        {"success":true,"result":{"optionList":[{"option_id":"a","option_value":"1"},{"option_id":"a","option_value":"2"}]}}])",
                       all),
              SUCCESS);
    check_version_auth_option::ResponeHandler(all);
    const Ref<NetworkManager> client = NetworkManager::Instance();
    // Keys that the reply left out are printed with their defaults.
    EXPECT_EQ(PrintJson(client->forceUpdate.value()),
              R"({"version":0,"force":1,"title":"","message":"","link":"here"})");
    EXPECT_EQ(client->OptionList.at("a"), "2");
    EXPECT_EQ(GameGlobalData.vs_uid, "typed");
}

}  // namespace
}  // namespace frelbix
