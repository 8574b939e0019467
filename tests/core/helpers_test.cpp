/*
 * Tests small helpers that the rest of the game leans on: number parsing, formatting, JSON,
 * picture lookup and the sound switches. The first tests are plain calls with expected results.
 * The last two need the engine fixture, as they go through the managers and, for sound, put a mock
 * in the platform's place for audio.
 */
#include <gmock/gmock.h>

#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/game_utils.h"
#include "core/image_manager.h"
#include "platform/audio.h"
#include "services/records/json_helper.h"
#include "services/records/user_records.h"
#include "support/engine_fixture.h"

namespace frelbix {
namespace {

using CoreTest = EngineTest;

TEST(TextParse, AcceptsOnlyWholeNumbersThatFit) {
    EXPECT_EQ(TryParseInt(" -12 "), -12);
    EXPECT_EQ(TryParseInt("+7"), 7);
    // Spaces are allowed around a number but not inside it, and 2147483648 is one more than an int
    // can hold. The Try form answers with nothing where ParseInt16 throws.
    for (const char* text : {"", "-", "+-1", "1.5", "1 2", "2147483648"}) EXPECT_FALSE(TryParseInt(text)) << text;
    EXPECT_THROW(ParseInt16("32768"), ParseError);
}

TEST(GameUtils, WritesNumbersAndDurations) {
    // 93784 seconds are 86400 + 2 * 3600 + 3 * 60 + 4, written either as 26 hours or as a day and
    // 2 hours. A reward below 1800 is a count, from there on a time in seconds. -123 guards
    // against a comma right after the sign.
    const std::pair<std::string, const char*> kCases[] = {
        {GameUtils::SetCommaText(999), "999"},
        {GameUtils::SetCommaText(100000), "100,000"},
        {GameUtils::SetCommaText(1234567), "1,234,567"},
        {GameUtils::SetCommaText(-123), "-123"},
        {GameUtils::MakeHourTimeString(93784), "26:03:04"},
        {GameUtils::SecToDHMS(93784), "1D 02:03:04"},
        {GameUtils::SecToDHMS(86399), "23:59:59"},
        {GameUtils::RewardCountToString(1799), "x1799"},
        {GameUtils::RewardCountToString(1800), "30min"},
        {GameUtils::RewardCountToString(7200), "2hr"},
    };
    for (const auto& [actual, expected] : kCases) EXPECT_EQ(actual, expected);
}

TEST(JsonHelper, ReadsAnArrayAndWritesItWrapped) {
    const auto items = JsonHelper::FromJson<MyItem_Json>(R"([{"iid": 2, "item_cnt": 5}, {"iid": 3}])");
    // The two directions differ: a bare array is read, but an object with Items is written. A
    // missing item_cnt is read as 0.
    EXPECT_EQ(JsonHelper::ToJson(items), R"({"Items":[{"iid":2,"item_cnt":5},{"iid":3,"item_cnt":0}]})");
    EXPECT_THROW(JsonHelper::FromJson<MyItem_Json>("[{"), ParseError);
}

TEST_F(CoreTest, PicturesAreCheckedAgainstTheirList) {
    const ImageManager& images = *ImageManager::Instance();
    EXPECT_EQ(images.SpecialBlock[29].Name(), "block/rocket_rising@blue");
    EXPECT_EQ(images.SpecialBlock[48], images.SpecialPicture(BlockType::Rainbow, ColorType::Red));
    // None has the value -1, so this lookup falls outside the list; it must give an empty picture
    // and report the error expected below.
    EXPECT_FALSE(images.NormalBlock[ColorType::None]);
    ExpectError("NormalBlock has no picture -1");
}

struct MockAudio : Audio {
    MOCK_METHOD(void, Play, (std::string_view), (override));
    MOCK_METHOD(bool, IsPlaying, (std::string_view), (const, override));
    MOCK_METHOD(void, Stop, (std::string_view), (override));
    MOCK_METHOD(void, StopAll, (), (override));
};

TEST_F(CoreTest, TheSwitchesSilenceSoundsButNeverKeepOneGoing) {
    // A strict mock fails on any call that is not expected, so the silenced sounds are checked by
    // the mere absence of an expectation.
    const auto audio = std::make_shared<testing::StrictMock<MockAudio>>();
    platform.audio = audio;
    EXPECT_CALL(*audio, IsPlaying).WillRepeatedly(testing::Return(true));
    EXPECT_CALL(*audio, Play(SoundCommon::LOBBY_BGM));
    EXPECT_CALL(*audio, Stop(SoundCommon::WILD_RAISER));

    GameGlobalData = {};
    GameGlobalData.isEffect = false;
    // Every sound is reported as playing. The call with true must then leave Play alone, while the
    // one with false must still reach it. With effects switched off PlayEffect stays silent, but
    // StopEffect must get through.
    AudioManager::PlayBGM(SoundCommon::INGAME_BGM, true);
    AudioManager::PlayBGM(SoundCommon::LOBBY_BGM, false);
    AudioManager::PlayEffect(SoundCommon::WILD_RAISER);
    AudioManager::StopEffect(SoundCommon::WILD_RAISER);
    // The switches are global and outlive the test, so they are put back.
    GameGlobalData = {};
}

}  // namespace
}  // namespace frelbix
