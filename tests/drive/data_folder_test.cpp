/*
 * Checks that a data folder in use by a game is closed to other copies, and that editors may share
 * one. The test's own game holds the folder, while StartAnother runs the drive program on the same
 * folder as a real second process and collects its output and exit code. A refusal has to be a
 * single line with a failing exit code, and must leave the files as they were.
 */
#include <sys/wait.h>

#include <cstdio>

#include "platform/desktop/database.h"
#include "services/local_data_manager.h"
#include "support/game_fixture.h"

namespace frelbix {
namespace {

namespace fs = std::filesystem;

struct Ending {
    int exitCode = 0;
    std::string said;
};

// Every file of the folder, with its size and time of change.
std::string Listing(const fs::path& folder) {
    std::string listing;
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        listing += fmt::format("{} {} {}\n", file.path().filename().string(), file.file_size(),
                               file.last_write_time().time_since_epoch().count());
    }
    return listing;
}

class DataFolderTest : public GameTest {
protected:
    const fs::path& Folder() const { return *options.dataFolder; }

    // A second copy, as a process of its own with nothing to do, and what it said on its way out.
    Ending StartAnother(const std::string& arguments = "") const {
        // The program is expected in the same folder as the running test, whatever the working
        // directory is.
        const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("frelbix-drive");
        const std::string command =
            fmt::format("'{}' --data-dir '{}' {} </dev/null 2>&1", program.string(), Folder().string(), arguments);
        std::FILE* const output = popen(command.c_str(), "r");
        Ending ending;
        // The character is kept as an int so that EOF differs from every byte. Reading to the end
        // before pclose also keeps the copy from blocking on a full pipe.
        for (int character; (character = std::fgetc(output)) != EOF;) ending.said += static_cast<char>(character);
        const int status = pclose(output);
        // A copy ended by a signal has no exit code and is reported as -1, which the test of the
        // editors would show as a failure.
        ending.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return ending;
    }

    static void ExpectRefusal(const Ending& ending) {
        EXPECT_NE(ending.exitCode, 0);
        EXPECT_THAT(ending.said, testing::HasSubstr("is in use by another copy"));
        EXPECT_EQ(std::ranges::count(ending.said, '\n'), 1) << ending.said;
    }
};

TEST_F(DataFolderTest, AGameKeepsItsFolderToItselfAndPlaysOn) {
    Settle();
    TheDriver().Frames();
    // Taken once the game has come to rest. It runs no frames while StartAnother waits, so a
    // difference afterwards would come from the other copy.
    const std::string before = Listing(Folder());
    ExpectRefusal(StartAnother());
    ExpectRefusal(StartAnother("--editor"));
    EXPECT_EQ(Listing(Folder()), before);

    LocalDataManager::Instance()->AddCoins(5);
    Frames();
    const auto saved = Database(Folder() / "preferences.db").Run("SELECT value FROM preferences WHERE key = 'MyCoin'");
    // Five coins on top of the 60 at the start, read from the file through a connection of its own
    // to show that the game can still save.
    EXPECT_EQ(saved, std::vector<Database::Row>{{std::int64_t{65}}});
}

TEST_F(DataFolderTest, EditorsShareAFolderWithEachOtherButNotWithAGame) {
    // This makes the test's own game an editor, so it has to be set before Settle runs it.
    options.settings.Set("editor.kind", "level");
    Settle();
    const Ending palette = StartAnother("--editor palette");
    EXPECT_EQ(palette.exitCode, 0) << palette.said;
    ExpectRefusal(StartAnother());
}

}  // namespace
}  // namespace frelbix
