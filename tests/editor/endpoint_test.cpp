/*
 * Drives a local editor endpoint with commands as JSON text and checks their wire form, the rows
 * they leave behind and the refusals. Each test has its own temporary folder, so no change reaches
 * another test. Post hands over raw text and returns the response whatever its status. Ask builds
 * on it for commands that must succeed and parses the reply. Making a second endpoint on the same
 * path shows what outlasts the first.
 */
#include <gmock/gmock.h>

#include "drive/temporary_folder.h"
#include "editor/common/editor_client.h"
#include "editor/common/editor_commands.h"
#include "platform/resources.h"
#include "platform/standin/local_editor_endpoint.h"
#include "services/records/record_json.h"
#include "services/server_proxy.h"
#include "support/engine_fixture.h"

namespace frelbix {
namespace {

namespace fs = std::filesystem;
using namespace EditorCommand;
constexpr TableSet B = TableSet::B;

class EndpointTest : public EngineTest {
protected:
    LocalEndpoints::Endpoint Open() { return MakeLocalEditorEndpoint(folder.Path() / "levels.db", platform.resources); }
    HttpResponse Post(const std::string& text) { return endpoint(CommandRequest("", text)); }
    EditorReply Ask(const Json& command) {
        const HttpResponse response = Post(command.dump());
        // Commands that are to be refused go through Post instead, as a status other than 200
        // fails the test here.
        EXPECT_EQ(response.status, 200) << response.body;
        return *EditorReply::Parse(response.body);
    }

    // Must stay above endpoint: members are initialised in the order they are declared, and Open()
    // already reads folder.Path().
    TemporaryFolder folder;
    LocalEndpoints::Endpoint endpoint = Open();
};

TEST_F(EndpointTest, CommandsKeepTheirKeyOrder) {
    const Json datas = {{"gid", 7}};
    // The comparison is of text, so the order in which a builder inserts its keys counts:
    // ReadLevel puts from before where, SaveSubLevel where before from.
    const std::pair<Json, const char*> cases[] = {
        {ListLevels(TableSet::C), R"({"cmd":"get_game_all_c","id":0})"},
        {ReadLevel(B, 7),
         R"({"cmd":"get_data","id":1,"params":{"op":"select","from":"spec_game_b","where":{"gid":7}}})"},
        {SaveSubLevel(B, 7, 2, datas),
         R"({"cmd":"set_data","id":0,"params":{"op":"update","where":{"gid":7,"order":2},)"
         R"("from":"spec_game_sub_b","datas":{"gid":7}}})"},
        {AddStage(5, true), R"({"cmd":"set_new_stage","id":1,"params":{"stage_id":5,"table":"spec_game_c"}})"},
        {SavePrototypeLevel(datas), R"({"cmd":"set_data","id":0,"params":{"op":"update","from":"spec_game",)"
                                    R"("where":{"gid":1},"datas":{"gid":7}}})"},
    };
    for (const auto& [command, wire] : cases) EXPECT_EQ(command.dump(), wire);
}

TEST_F(EndpointTest, AnUpdateMergesIntoTheShippedRowAndLasts) {
    const std::string tiles = Ask(ReadLevel(B, 1)).Text("tile_data");
    ASSERT_NE(tiles, "");
    // The quote and the dashes in moves must come back character for character, so the value has
    // to reach the database as data and not as part of a statement.
    Ask(SaveLevel(B, 1, {{"gid", 1}, {"moves", "'; DROP TABLE levels; --"}, {"game_mode", 2}, {"is_drop", true}}));

    // A new endpoint on the same file, so the row below is read from what was stored, not from the
    // first endpoint's memory.
    endpoint = Open();
    const EditorReply row = Ask(ReadLevel(B, 1));
    EXPECT_EQ(row.Text("tile_data"), tiles);
    EXPECT_EQ(row.Text("moves"), "'; DROP TABLE levels; --");
    EXPECT_EQ(row.Text("game_mode"), "2");
    EXPECT_EQ(row.Text("is_drop"), "1");
    EXPECT_EQ(Ask(ReadLevel(TableSet::A, 1)).Text("is_drop"), "0");
}

TEST_F(EndpointTest, DeletingASubLevelRenumbersTheRestAndANewStageFillsTheGaps) {
    for (const int order : {2, 3, 4}) {
        Ask(AddSubLevel(B, 1, order));
        // The drop rate repeats the order, so each row can still be recognised once it has another
        // number.
        Ask(SaveSubLevel(B, 1, order, {{"drop_rate", std::to_string(order)}}));
    }
    Ask(DeleteSubLevel(B, 1, 2));
    EXPECT_EQ(Ask(ReadLevel(B, 1)).subLevelCount, 2);
    // With order 2 gone, the old 3 answers as 2 and the old 4 as 3.
    EXPECT_EQ(Ask(ReadSubLevel(B, 1, 2)).Text("drop_rate"), "3");
    EXPECT_EQ(Ask(ReadSubLevel(B, 1, 3)).Text("drop_rate"), "4");

    Ask(AddStage(9, true));
    EXPECT_EQ(Ask(ListLevels(B)).levelCount, 135);
    EXPECT_NE(Ask(ReadLevel(B, 1)).Text("tile_data"), "");
}

TEST_F(EndpointTest, WhatIsRefusedChangesNothing) {
    Ask(AddSubLevel(B, 1, 2));
    const std::string before = Ask(ReadLevel(B, 1)).body;
    // Both commands are built properly and then pointed at another table, as the builders take a
    // TableSet and cannot name these.
    Json foreignTable = ReadLevel(B, 1);
    foreignTable["params"]["from"] = "sqlite_master";
    Json deleteMain = DeleteSubLevel(B, 1, 2);
    deleteMain["params"]["from"] = "spec_game_b";

    // Sub-level 2 exists already and 9 does not. The SaveLevel pairs a good column with an unknown
    // one: if the good half were applied, moves would become "1" and the last comparison would
    // fail.
    for (const Json& command :
         {foreignTable, deleteMain, AddSubLevel(B, 1, 2), DeleteSubLevel(B, 1, 9), ReadLevel(B, -1),
          AddStage(1'000'000, false), SaveLevel(B, 1, {{"moves", "1"}, {"zzz = 1 --", "x"}}), Json{{"cmd", "drop"}},
          Json::array()}) {
        EXPECT_EQ(Post(command.dump()).status, 400) << command.dump();
    }
    EXPECT_EQ(Post("{").status, 400);
    EXPECT_EQ(Ask(ReadLevel(B, 1)).body, before);
}

TEST_F(EndpointTest, AStoreThatCannotBeWrittenIsToldAsSuchUntilItCanBe) {
    // A folder stands where the database file belongs, so the file cannot be opened.
    const fs::path store = folder.Path() / "stuck" / "levels.db";
    fs::create_directories(store);
    endpoint = MakeLocalEditorEndpoint(store, platform.resources);
    const HttpResponse refused = Post(ListLevels(B).dump());
    EXPECT_EQ(refused.status, 500);
    EXPECT_THAT(refused.body, testing::HasSubstr("the level store cannot be written in the data folder ("));

    // The same endpoint now answers, so a failed opening has to be tried again with a later
    // command.
    fs::remove(store);
    EXPECT_GT(Ask(ListLevels(B)).levelCount, 0);
}

TEST_F(EndpointTest, AReplysFieldsAreFoundAtAnyDepthButOnlyWithTheirOwnType) {
    const auto reply =
        EditorReply::Parse(R"({"a":[{"gid":1,"moves":"9"},{"b":{"gid":"2","game_mode":1}}],"sub_cnt":"2"})");
    // Both gids are found, one in an array and one in a nested object, whether number or string.
    // Text and subLevelCount are strict: game_mode is a number and sub_cnt a string, so neither is
    // taken.
    EXPECT_EQ(reply->levelCount, 2);
    EXPECT_EQ(reply->Text("moves"), "9");
    EXPECT_EQ(reply->Text("game_mode"), "");
    EXPECT_EQ(reply->subLevelCount, std::nullopt);
    // This is 2^64 - 1, which must count as absent and not wrap round to -1.
    EXPECT_EQ(EditorReply::Parse(R"({"sub_cnt":18446744073709551615})")->subLevelCount, std::nullopt);
    EXPECT_FALSE(EditorReply::Parse("<html>"));
}

}  // namespace
}  // namespace frelbix
