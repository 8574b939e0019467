/*
 * Brings the store of saved progress into states the game cannot read or save to, starts the game
 * on it, and compares the notice on screen with what happens to the player's values and the file.
 * The tests reach preferences.db under options.dataFolder directly, beside the running game.
 * Whatever a test prepares there has to be in place before the Restart or Settle that follows,
 * because the game meets it then.
 */
#include <unistd.h>

#include <fstream>

#include "engine/node.h"
#include "engine/widgets/widget_events.h"
#include "platform/desktop/database.h"
#include "platform/desktop/sqlite_preferences.h"
#include "ui/ui_fixture.h"

namespace frelbix {
namespace {

namespace fs = std::filesystem;

class SaveNoticeTest : public UiTest {
protected:
    // An empty result means that no notice is on screen, so a comparison with "" checks its
    // absence. Many widgets may be named Text; the parent's name picks the right one.
    static std::string Notice() {
        for (const WidgetInfo& widget : VisibleWidgets()) {
            if (widget.node->name == "Text" && widget.node->Parent()->name == "SaveNotice") return widget.text;
        }
        return "";
    }
};

TEST_F(SaveNoticeTest, ANewerVersionsStoreIsPlayedFromAndLeftAsItWas) {
    Launch({{"LevelNum", 3}, {"MyCoin", 90}});
    EXPECT_EQ(Notice(), "");

    const fs::path store = *options.dataFolder / "preferences.db";
    Database(store).Run("ALTER TABLE preferences ADD COLUMN changed INTEGER");
    // Sorting by key keeps the order of the rows out of the comparison. The rows come from the
    // file, not from the values the running game holds.
    const auto onDisk = [&] { return Database(store).Run("SELECT * FROM preferences ORDER BY key"); };
    const auto before = onDisk();
    Restart();
    Settle();
    EXPECT_EQ(Notice(), "Your progress comes from a newer Frelbix. You can play, but nothing is saved.");
    EXPECT_EQ(Player().myLevel, 3);
    EXPECT_EQ(Player().myCoin, 90);

    // Coins go from 90 to 60 and the level from 3 to 1, so saving either would make the rows
    // differ from those read before.
    Player().AddCoins(-30);
    Player().SetMyLevelNum(1);
    Frames();
    Restart();
    EXPECT_EQ(onDisk(), before);
}

TEST_F(SaveNoticeTest, TheEditorsToolsStayClearAndTheirTestPlayIsTold) {
    const fs::path store = *options.dataFolder / "preferences.db";
    SqlitePreferences(store).SetInt("pp", 1);
    Database(store).Run("PRAGMA user_version = 2");
    options.settings.Set("editor.kind", "level");
    Settle();
    EXPECT_EQ(Notice(), "");
    Click("test_play");
    Settle();
    EXPECT_EQ(Scene::Name(), kGameScene);
    EXPECT_THAT(Notice(), testing::StartsWith("Your progress comes from a newer Frelbix."));
}

TEST_F(SaveNoticeTest, APathTooLongForTheStoreIsToldOnTheFirstScreen) {
    // Adds 603 characters, separators included, while each folder name stays below the usual limit
    // of 255 for a single name.
    options.dataFolder = *options.dataFolder / std::string(200, 'a') / std::string(200, 'b') / std::string(200, 'c');
    Settle();
    ExpectError("Progress will not be saved");
    EXPECT_EQ(Notice(), "Your progress cannot be saved: the path to the data folder is too long.");
    EXPECT_TRUE(IsVisible("agree")) << "and the screen behind it still works";
}

TEST_F(SaveNoticeTest, ADamagedStoreIsToldWithWhereItWasKeptUntilTheNoticeIsTapped) {
    Launch({{"LevelNum", 5}, {"MyCoin", 90}});
    const fs::path store = *options.dataFolder / "preferences.db";
    // Opening for reading and writing keeps the rest of the file. The 200 bytes cover the 100-byte
    // header of an SQLite database, and the stream closes with this statement, before the restart
    // reads the file.
    std::fstream(store, std::ios::in | std::ios::out).seekp(0) << std::string(200, 'x');
    Restart();
    Settle();
    ExpectError("is damaged");
    EXPECT_EQ(Notice(), fmt::format("Your saved progress could not be read, so play starts afresh. The damaged file is "
                                    "kept as {}.damaged. Tap to close.",
                                    store.string()));
    EXPECT_EQ(Player().myCoin, 60);
    Click("dismiss");
    Frames();
    EXPECT_EQ(Notice(), "");
    EXPECT_TRUE(IsVisible("agree")) << "the screen behind it still works";
}

TEST_F(SaveNoticeTest, AFolderThatNoLockKeepsFromOtherCopiesIsPlayedButNotSavedTo) {
    const fs::path& folder = *options.dataFolder;
    // The link points into a folder that does not exist, so opening it cannot create a lock file.
    fs::create_symlink(folder / "missing" / "lock", folder / "in-use.lock");
    // A folder that is not empty takes the name with this process's number, so no plain file can
    // be made under it.
    fs::create_directories(folder / fmt::format("in-use.{}", getpid()) / "inside");
    Settle();
    ExpectError("Progress will not be saved");
    EXPECT_EQ(Notice(), "Your progress cannot be saved: the data folder cannot be written to.");
    Player().AddCoins(5);
    Frames();
    EXPECT_FALSE(fs::exists(folder / "preferences.db"));
}

}  // namespace
}  // namespace frelbix
