/*
 * Checks that recording a measured play rewrites the star line of a level drawing and stores the
 * play in a file beside it, and that a drawing unlike the shipped level is refused. Each test
 * writes its drawing into a fresh temporary folder, calls RecordPlay and reads the files back.
 */
#include "tune/record.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>

#include "drive/temporary_folder.h"
#include "levels/level_drawing.h"
#include "platform/resources.h"
#include "services/records/game_init.h"
#include "services/records/record_json.h"

namespace frelbix {
namespace {

using testing::HasSubstr;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class RecordTest : public testing::Test {
protected:
    // Level 42 as it was packed, drawn again.
    static std::string ShippedDrawing() {
        // The list counts from zero, so index 41 holds level 42.
        const Json document = ParseJson(Resources(Resources::DefaultRoot()).Read(kGameInitResource).value());
        return DrawLevel(document[0]["result"]["gameRankList"][41]);
    }

    const TemporaryFolder folder;
    const std::filesystem::path level = folder.Path() / "42.level";
    const MeasuredPlay play = {"", 3, 200, 150, 30, 9000, 40000, 50000, 70000};
};

TEST_F(RecordTest, SetsTheStarsInTheDrawingAndKeepsThePlayBesideIt) {
    std::ofstream(level) << "# A comment stays.\n" << ShippedDrawing();
    RecordPlay(folder.Path(), 42, play, false, 0);

    const std::string drawing = ReadFile(level);
    EXPECT_THAT(drawing, HasSubstr("# A comment stays.\n"));
    EXPECT_THAT(drawing, HasSubstr("\nstars 3000 40000 70000\n"));
    const PlayRecord record = ParsePlayRecord(ReadFile(folder.Path() / kPlayRecordFile));
    ASSERT_EQ(record.size(), 1u);
    // The fingerprint belongs to the drawing as it stands after its stars were set, not as it was
    // before.
    EXPECT_EQ(record.at(42).fingerprint, FingerprintOf(drawing));
    EXPECT_EQ(record.at(42).firstSeed, 3);
    EXPECT_EQ(record.at(42).casualMedian, 40000);
}

TEST_F(RecordTest, RefusesADrawingThatWasNotWhatThePlayersPlayed) {
    // A different move count is enough to make this another level than the one that was played.
    std::ofstream(level) << std::regex_replace(ShippedDrawing(), std::regex("moves \\d+"), "moves 99");
    const std::string before = ReadFile(level);
    try {
        RecordPlay(folder.Path(), 42, play, false, 0);
        ADD_FAILURE() << "recorded";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("level 42 was not played as drawn"));
    }
    // The refusal has to come before the first write, so neither the drawing nor a record file may
    // show a trace of the call.
    EXPECT_EQ(ReadFile(level), before);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / kPlayRecordFile));
}

}  // namespace
}  // namespace frelbix
