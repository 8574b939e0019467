/*
 * Tests the choice of language, the lookup of texts and the download of newer packs. The fixture
 * supplies small English and Korean packs as resource files, and LocaleManager is the shared
 * instance that every test drives. The language comes from the setting, the saved preference or
 * the device, in that order, and the result is saved. A text is sought in the current pack, then
 * the English one, and finally the key itself is shown. Downloads run against a loopback server or
 * a scripted HTTP.
 */
#include "engine/draw/text.h"
#include "engine/node.h"
#include "services/language_pack.h"
#include "services/locale_manager.h"
#include "services/locale_text.h"
#include "services_fixture.h"

namespace frelbix {
namespace {

using enum LOCALE_CODE;

// A row of a pack is an id, a key and a text.
constexpr char kNewerPack[] = R"([[1, "Play", "newer"]])";

struct LocaleTest : ServicesTest {
    LocaleTest() {
        // Rows without a text and entries that are no row must not spoil the rest of the pack.
        // Being a raw string, this holds the backslashes exactly as a file would.
        files["locale/en.json"] = R"([[1, "Play", "Play"], [2, "Quit", "Quit"], [3, "Two", "one\\ntwo"],
            [4, "Raw", "\"q\" \u00e9 \n \\"], [5, "short"], "no row", [6, "Level", "{1}: {0} {2} {x"]])";
        files["locale/ko.json"] = R"([[1, "Play", "놀기"], [2, "Quit", ""]])";
    }

    static LocaleManager& Manager() { return *LocaleManager::Instance(); }

    // Runs a download of the English pack to its end.
    void Download(const LoopbackServer& server) {
        platform.settings.Set("locale.host", server.Url());
        bool finished = false;
        // Must live until the wait is over, and no longer, since its callback writes to a local
        // variable.
        const Subscription watching = Manager().SubscribeLocaleChange([&] { finished = true; });
        Manager().DownloadLocaleFromServer(en);
        // The game's clock is held back, so that the download's time-out cannot overtake the network.
        ASSERT_TRUE(PollUntil([this] { runtime->Step(1e-4); }, [&] { return finished; }));
    }
};

TEST_F(LocaleTest, TextsFallBackToEnglishAndThenToTheKey) {
    SetDeviceLanguage("ko");
    // The empty Korean "Quit" counts as missing. Keys are case-sensitive, so "play" is unknown and
    // comes back itself. Escapes stay undecoded, except that two backslashes and an n become a
    // line break.
    const std::pair<const char*, const char*> texts[] = {
        {"Play", "놀기"},    {"Quit", "Quit"},   {"play", "play"},
        {"Two", "one\ntwo"}, {"short", "short"}, {"Raw", R"(\"q\" \u00e9 \n \\)"},
    };
    for (const auto& [key, text] : texts) EXPECT_EQ(Manager().GetStr(key), text);
    // For a push text an unknown key gives an empty string, not the key, and line breaks are left
    // unturned.
    EXPECT_EQ(Manager().GetStringLocalPush("play"), "");
    EXPECT_EQ(Manager().GetStringLocalPush("Two"), R"(one\\ntwo)");
    // Values are put in once: the "{1}" inserted for {0} is not replaced again. A placeholder
    // without a value and an unclosed brace stay as written.
    EXPECT_EQ(Manager().GetStr("Level", {"{1}", "b"}), "b: {1} {2} {x");
    EXPECT_EQ(Manager().CurrentFont(), Font::Korean) << "also without a login";
}

TEST_F(LocaleTest, ATextOfAMillionLineBreaksIsTurnedInOnePass) {
    std::string text;
    for (int i = 0; i < 1'000'000; ++i) text += R"(a\\n)";
    const std::string turned = WithLineBreaks(text + R"(\\\n)");
    // A million times two characters, plus a backslash and a line break from the last piece, in
    // which only the final two of three backslashes belong to the break.
    ASSERT_EQ(turned.size(), 2'000'002u);
    EXPECT_EQ(turned.substr(0, 4), "a\na\n");
    EXPECT_EQ(turned.substr(turned.size() - 4), "a\n\\\n");
}

TEST_F(LocaleTest, TheSavedLanguageBeatsTheDevicesWhichIsSavedOnTheFirstLoad) {
    files["locale/zh.json"] = "[]";
    // Saved, device and chosen language. "EN" is not accepted in capitals, so the device decides;
    // "zh-TW" is cut to "zh"; "nl" is not offered and ends in English.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"ko", "zh", "ko"}, {"UNKNOWN", "zh-TW", "zh"}, {"EN", "ko", "ko"}, {"nl", "nl", "en"}};
    for (const auto& [saved, device, chosen] : cases) {
        SetDeviceLanguage(device);
        Prefs().SetString("locale_code_str", saved);
        Manager().Initialize({});
        EXPECT_EQ(LocaleManager::NameOf(Manager().LocaleCode()), chosen);
        EXPECT_EQ(Prefs().GetString("locale_code_str"), chosen);
    }
}

TEST_F(LocaleTest, TheLanguageSettingIsStoredAndOutlivesIt) {
    files["locale/de.json"] = R"([[1, "Play", "Spielen"]])";
    SetDeviceLanguage("ko");
    Prefs().SetString("locale_code_str", "ko");
    platform.settings.Set("language", "de");
    Boot();
    EXPECT_EQ(Manager().GetStr("Play"), "Spielen");

    // Without the setting, "de" can come only from the preference, since the device still says
    // "ko".
    platform.settings.Set("language", "");
    Manager().Initialize({});
    EXPECT_EQ(LocaleManager::NameOf(Manager().LocaleCode()), "de") << "the choice stays without the setting";
    EXPECT_EQ(Prefs().GetString("locale_code_str"), "de");
}

TEST_F(LocaleTest, AnUnknownLanguageSettingKeepsTheStoredChoice) {
    Prefs().SetString("locale_code_str", "ko");
    platform.settings.Set("language", "klingon");
    Boot();
    EXPECT_EQ(LocaleManager::NameOf(Manager().LocaleCode()), "ko");
    EXPECT_NE(WholeLog().find("There is no language \"klingon\""), std::string::npos) << WholeLog();
}

TEST_F(LocaleTest, FaultyPacksAreReportedAndPlayGoesOn) {
    Manager().ParsingLocaleJson(R"([[1, "Play", "first"], [2, "Play", "second"]])");
    ExpectError(R"(Duplicated key found - id:2 key:"Play" value:"second")");
    EXPECT_EQ(Manager().GetStr("Play"), "first");

    files["locale/ko.json"] = "[[";
    // The Korean pack is cut short, so its texts come from the English one.
    Manager().ChangeLocale(ko, false);
    ExpectError("SERIOUS FAIL");
    EXPECT_EQ(Manager().GetStr("Two"), "one\ntwo");
}

TEST_F(LocaleTest, TextComponentsFollowTheLanguageUntilTheyAreDestroyed) {
    const Ref<Text> single = Node::Create("Single")->Add<Text>(), listed = Node::Create("Listed")->Add<Text>();
    single->node->Add<LocaleSingle>(single, "Play");
    single->node->Add<LocaleLineSpacing>(single, 1.0f, 1.5f);
    const Ref<Node> screen = Node::Create("Screen");
    // A key without a text component is reported, and the pairs after it are still served.
    screen->Add<Locale>(std::vector<Locale::KeyTextPair>{{"Quit", nullptr}, {"Two", listed}});
    ExpectError("[LOCALE] Key Quit  hasn't text UI Screen");
    EXPECT_EQ(listed->text, "one\ntwo");
    // Only the Locale's node is destroyed. The listed text itself lives on, and keeping its Latin
    // font below shows that nothing updates it any more.
    screen->Destroy();
    Frames();

    Manager().ChangeLocale(ko, true);
    EXPECT_EQ(std::tuple(single->text, single->font, single->lineSpacing), std::tuple("놀기", Font::Korean, 1.5f));
    EXPECT_EQ(listed->font, Font::Latin);
    Manager().GetAllLangVersionFromServer();
    EXPECT_FALSE(Manager().InProgress());
}

TEST_F(LocaleTest, OddServerVersionsAreSkippedWithAWarning) {
    Manager().Initialize(
        ParseJson(R"({"lang_nl_ver": 1, "odd": 1, "lang_de_ver": "new", "lang_UNKNOWN_ver": 1, "lang_ko_ver": 3})"));
    // Starting again without versions keeps those already learned.
    Manager().Initialize({});
    EXPECT_EQ(Manager().GetServerLanguageVersion(ko), 3);
    EXPECT_EQ(Manager().GetServerLanguageVersion(de), 0);
    EXPECT_EQ(Log::LineCount(), 3u);
}

TEST_F(LocaleTest, ThousandsOfOddServerVersionsTakeAFewLines) {
    std::string versions = R"({"lang_ko_ver": 3)";
    for (int i = 0; i < 10'000; ++i) versions += fmt::format(R"(, "lang_x{}_ver": 1)", i);
    Manager().Initialize(ParseJson(versions + "}"));
    EXPECT_EQ(Manager().GetServerLanguageVersion(ko), 3);
    // Eight versions are reported one by one and the other 9992 together in a ninth line.
    EXPECT_EQ(Log::LineCount(), 9u);
    EXPECT_EQ(Log::History().back().text, "[FRX_LOCALE] 9992 more versions were skipped");
}

TEST_F(LocaleTest, OnlyADownloadThatIsAPackReplacesTheCopy) {
    LoopbackServer good({.body = kNewerPack});
    Download(good);
    EXPECT_EQ(good.Requests().at(0).path, "/gambolin/language/real/en.txt");
    EXPECT_EQ(Manager().GetStr("Play"), "newer");

    // A reply must pass on both counts: the second carries a valid pack but has status 404.
    for (const LoopbackServer::Reply& reply : {LoopbackServer::Reply{.body = "<html>"}, {404, kNewerPack}}) {
        LoopbackServer bad(reply);
        Download(bad);
        ExpectError("Locale download failed");
        // Each failing download is tried three times in all.
        EXPECT_EQ(bad.Requests().size(), 3u);
        // The failure shows the shipped text again, but the copy downloaded earlier stays on disk.
        EXPECT_EQ(Manager().GetStr("Play"), "Play");
        EXPECT_EQ(LocaleManager::ReadLangFileFromDevice(folder.Path() / "en.txt"), kNewerPack);
    }

    // With nowhere to write, even a good download is not used.
    platform.dataFolder /= "missing";
    Download(good);
    ExpectError("Write locale failed");
    EXPECT_EQ(Manager().GetStr("Play"), "Play");
}

TEST_F(LocaleTest, ADownloadNeedsAHostAndGivesUpOnASilentOne) {
    ScriptedHttp& http = ScriptHttp();
    Manager().DownloadLocaleFromServer(en);
    EXPECT_TRUE(http.sent.empty());

    platform.settings.Set("locale.host", "host");
    Manager().DownloadLocaleFromServer(en);
    // The first request goes out at once and is repeated within these 19 seconds; the third and
    // last follows before the time-out.
    Wait(19);
    EXPECT_EQ(http.sent.size(), 2u);
    Wait(30);
    ExpectError("Locale download timeout");
    EXPECT_EQ(http.sent.size(), 3u);
    // A reply that arrives after the download was given up must change nothing.
    http.Reply(kNewerPack);
    Frames();
    EXPECT_EQ(Manager().GetStr("Play"), "Play");
}

}  // namespace
}  // namespace frelbix
