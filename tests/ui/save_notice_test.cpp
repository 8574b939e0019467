#include "platform/desktop/database.h"
#include "ui/ui_fixture.h"

namespace frelbix {
namespace {

namespace fs = std::filesystem;

class SaveNoticeTest : public UiTest {
protected:
    static std::string Notice() {
        const std::vector<std::string> texts = VisibleTexts();
        return IsVisible("SaveNotice/Text") ? texts.back() : "";
    }
};

TEST_F(SaveNoticeTest, ANewerVersionsStoreIsPlayedFromAndLeftAsItWas) {
    Launch({{"LevelNum", 3}, {"MyCoin", 90}});
    EXPECT_EQ(Notice(), "");

    const fs::path store = *options.dataFolder / "preferences.db";
    Database(store).Run("ALTER TABLE preferences ADD COLUMN changed INTEGER");
    const auto onDisk = [&] { return Database(store).Run("SELECT * FROM preferences ORDER BY key"); };
    const auto before = onDisk();
    Restart();
    Settle();
    EXPECT_EQ(Notice(), "Your progress comes from a newer Frelbix. You can play, but nothing is saved.");
    EXPECT_EQ(Player().myLevel, 3);
    EXPECT_EQ(Player().myCoin, 90);

    Player().AddCoins(-30);
    Player().SetMyLevelNum(1);
    Frames();
    Restart();
    EXPECT_EQ(onDisk(), before);
}

TEST_F(SaveNoticeTest, APathTooLongForTheStoreIsToldOnTheFirstScreen) {
    options.dataFolder = *options.dataFolder / std::string(200, 'a') / std::string(200, 'b') / std::string(200, 'c');
    Settle();
    ExpectError("Progress will not be saved");
    EXPECT_EQ(Notice(), "Your progress cannot be saved: the path to the data folder is too long.");
    EXPECT_TRUE(IsVisible("agree")) << "and the screen behind it still works";
}

}  // namespace
}  // namespace frelbix
