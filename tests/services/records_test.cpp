/*
 * Checks how JSON text becomes the game's records, and how the client, the costumes and the
 * help-desk links use them. Parsing comes first, with its depth limit, repeated keys and large
 * inputs, then the reading of records with defaults for what does not fit. The game-init tests go
 * through NetworkManager, whose lists stay as they were when a document cannot be used.
 */
#include "engine/node.h"
#include "services/customer_support_manager.h"
#include "services/network_manager.h"
#include "services/records/costume_info.h"
#include "services/records/reply_records.h"
#include "services_fixture.h"

namespace frelbix {
namespace {

using testing::ElementsAre;
using RecordsTest = ServicesTest;

TEST_F(RecordsTest, MissingAndMistypedKeysKeepTheirDefaults) {
    // A number given as text, one too large for int and a name that is no text fall back to their
    // defaults, and the unknown key is ignored. The list entry 7 is no object but still takes a
    // place, as an item with defaults.
    const auto user = ReadRecord<UserInfo_Jons>(ParseJson(
        R"({"coin": "9", "life": 1e30, "name": 4, "extra": 1, "myItemList": [{"item_cnt": 2, "iid": 5}, 7], "game_level": 3})"));
    EXPECT_EQ(user.vs_uid, "none");
    EXPECT_EQ(user.league_type, -1);
    EXPECT_EQ(user.coin, 0);
    EXPECT_EQ(user.life, 0);
    EXPECT_EQ(user.game_level, 3);
    EXPECT_EQ(PrintJson(user.myItemList), R"([{"iid":5,"item_cnt":2},{"iid":0,"item_cnt":0}])");
}

TEST_F(RecordsTest, TextIsParsedAsTheLibraryWouldWithinSixtyFourLevels) {
    // Exactly 64 levels are accepted; one more pair of brackets around it is refused below.
    const std::string deepest = std::string(64, '[') + std::string(64, ']');
    // The library's own parser is the measure here, also for repeated keys, including one first
    // written with an escape.
    for (const std::string& text : {std::string(R"({"b":1,"a":[true,null,-2,18446744073709551615,1.5e300],"b":"x"})"),
                                    std::string(R"( {"\u005f":"\"\u00e9","":{},"k":{"k":{"k":[]}},"_":2} )"),
                                    std::string("\"text\""), std::string("-0"), deepest}) {
        EXPECT_EQ(ParseJson(text), Json::parse(text)) << text;
    }
    for (const std::string& text : {std::string(""), std::string("[1] 2"), std::string("{\"a\":}"), "[" + deepest + "]",
                                    std::string("[1,/*no*/2]")}) {
        EXPECT_TRUE(ParseJson(text).is_discarded()) << text;
    }
}

TEST_F(RecordsTest, LongListsAndWideObjectsAreParsedWhole) {
    // Each value used to be checked against all that came before it: this many took half an hour.
    std::string list = "[{}";
    // The list opens with one object and the loop adds 999,999.
    for (int i = 1; i < 1'000'000; ++i) list += ",{}";
    EXPECT_EQ(ParseJson(list + "]").size(), 1'000'000u);

    std::string keys = "{";
    for (int i = 0; i < 100'000; ++i) keys += fmt::format(R"("k{}":{},)", i, i);
    // Both keys repeat earlier ones. Each keeps its first place and takes the last value, so the
    // size stays 100,000 and k0 remains in front.
    const Json object = ParseJson(keys + R"("k7":"last","k0":[]})");
    ASSERT_EQ(object.size(), 100'000u);
    EXPECT_EQ(object.begin().key(), "k0");
    EXPECT_EQ(object.begin().value(), Json::array());
    EXPECT_EQ(object.at("k7"), "last");
    EXPECT_EQ(std::prev(object.end()).key(), "k99999");
}

TEST_F(RecordsTest, OnlyTheLevelsAndTheTutorialOfTheFirstItemAreTakenOver) {
    const Ref<NetworkManager> client = NetworkManager::Instance();
    // The first item is used although it reports no success, and the empty second one does not
    // clear the lists.
    client->GetGameInitDatas(
        R"([{"success": false, "result": {"gameRankList": [{"gid": 1, "is_drop": true}, {"moves": 20}],
        "tutorialList": [{"text_key": "Hello"}], "gameOptionList": [{"option_id": "miss_count"}]}}, {"result": {}}])");
    ASSERT_EQ(client->levelInfoList.size(), 2u);
    EXPECT_TRUE(client->levelInfoList[0].is_drop);
    EXPECT_EQ(client->tutorialList.at(0).text_key, "Hello");
    EXPECT_EQ(client->GameOption("miss_count"), std::nullopt);

    const std::string printed = client->SaveTextFileFromJsonData();
    EXPECT_EQ(ParseJson(printed)[0]["result"].size(), 51u);
    // The printed document must be readable again. The broken ones that follow leave its levels in
    // place.
    client->GetGameInitDatas(printed);
    for (const char* broken : {"", "[]", "{}", "[{"}) {
        client->GetGameInitDatas(broken);
        ExpectError("game-init document");
    }
    EXPECT_EQ(client->levelInfoList.at(1).moves, 20);
}

TEST_F(RecordsTest, TheShippedGameInitReadAheadIsTheOneReadNowAndIsTakenOnce) {
    const Ref<NetworkManager> client = NetworkManager::Instance();
    ASSERT_TRUE(client->GetShippedGameInit());
    const std::string cold = client->SaveTextFileFromJsonData();
    ASSERT_FALSE(client->levelInfoList.empty());

    // Replaces the levels, so the comparison below can only match if the shipped document was
    // really taken over again.
    client->GetGameInitDatas(R"([{"result": {"gameRankList": [{"moves": 3}]}}])");
    client->ReadShippedGameInitAhead();
    ASSERT_TRUE(client->GetShippedGameInit());
    EXPECT_EQ(client->SaveTextFileFromJsonData(), cold);

    // A later lobby reads the document as it stands then, and one that is gone leaves the levels as they were.
    files[kGameInitResource] = std::nullopt;
    // The copy read ahead was used up by the call before, so this one goes to the file, which is
    // gone.
    EXPECT_FALSE(client->GetShippedGameInit());
    client->ReadShippedGameInitAhead();
    EXPECT_FALSE(client->GetShippedGameInit());
    EXPECT_EQ(client->SaveTextFileFromJsonData(), cold);
}

TEST_F(RecordsTest, GradesRanksAndLevelListsAreReadFromTheirTexts) {
    // Only a text that reads as a number above zero makes a VIP.
    for (const char* grade : {"", "0", "null", "-2", "gold"}) EXPECT_FALSE(UserInfo_Jons{.vip_grade = grade}.IsVIP());
    EXPECT_TRUE(UserInfo_Jons{.vip_grade = "3"}.IsVIP());

    const GameRank first{1, "anna"}, second{2, "anna"};
    // Equality looks at the name and the order at the number, so two ranks can be equal and still
    // sort apart. A null rank sorts first.
    EXPECT_TRUE(first.Equals(&second));
    EXPECT_LT(first.CompareTo(&second), 0);
    EXPECT_GT(first.CompareTo(nullptr), 0);

    EXPECT_THAT(NetworkManager::PartItemUseNoLevel("3,,x,12,"), ElementsAre(3, 12));
}

TEST_F(RecordsTest, OneCostumeIsWornAndTheCardsSortByProgress) {
    CostumeInfo costumes;
    for (const int iid : {4, 3, 2, 1})
        costumes.specCostume.push_back({.iid = iid, .card_grade = "S", .require_card = 3});
    // Costume 1 is worn, 2 has all 3 cards, 3 has one and 4 is not owned, which gives the order 1,
    // 2, 3, 4. The 99 has no specification, so it is left out of the order and gets the grade "B".
    costumes.myCostumeList = {{3, 1, 0}, {2, 3, 0}, {99, 9, 0}, {1, 0, 1}};
    EXPECT_THAT(costumes.SortCardID(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(costumes.GetGradeString(2) + costumes.GetGradeString(99), "SB");
    // Nothing has been saved as worn yet, so this is the default.
    EXPECT_EQ(CostumeInfo::GetCurrentCostumeIID(), 30);

    EXPECT_TRUE(costumes.WearingInfoUpdate(3));
    // Costume 4 is not owned, so it is refused and 3 stays on. In the new order the worn 3 leads,
    // and 1 falls behind 2 because it has no cards.
    EXPECT_FALSE(costumes.WearingInfoUpdate(4));
    ExpectError("costume wearing failed - iid : 4");
    EXPECT_THAT(costumes.SortCardID(), ElementsAre(3, 2, 1, 4));
    EXPECT_EQ(Prefs().GetInt("CurrentWearingCostumeIID"), 3);
}

TEST_F(RecordsTest, HelpDeskLinksEncodeTheirValues) {
    using Support = CustomerSupportManager;
    // Given without a scheme; https is put in front.
    platform.settings.Set("support.vip.request_url", "help.example/new");
    const std::string base = Support::Instance()->vip.supportRequestURL;
    EXPECT_EQ(Support::BuildURL(base), "https://help.example/new");
    EXPECT_EQ(Support::GetVipGrade(), "non-payer");

    // The grade gets the prefix vip_. Its space, ampersand and the two UTF-8 bytes of é are
    // percent-encoded, or the ampersand would start another parameter.
    NetworkManager::Instance()->userInfo = UserInfo_Jons{.pay_price = 1, .vip_grade = "2 &é"};
    EXPECT_EQ(Support::BuildURL(base, {{"os", Support::GetPlatform()}, {"grade", Support::GetVipGrade()}}),
              "https://help.example/new?os=vs-android&grade=vip_2%20%26%C3%A9");
    // There may be only one, and the instance already exists.
    EXPECT_THROW(Node::Create("Second")->Add<Support>(), std::logic_error);
}

}  // namespace
}  // namespace frelbix
