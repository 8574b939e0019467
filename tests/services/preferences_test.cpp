/*
 * Checks how the SQLite preferences keep values across restarts, kills, damage, newer formats,
 * locks and full disks, and how the player's local data is built on top of them. Values live in
 * memory and reach the file on Commit or when the store is destroyed, so many tests use an inner
 * block or a temporary to force the save before they open the file again. Scenarios that kill the
 * process, limit its files or mount a disk run in a child, and their verdict comes back as a
 * signal or an exit code. The last tests work through LocalDataManager and look at the keys it
 * writes.
 */
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fstream>

#include "platform/desktop/sqlite_preferences.h"
#include "services/local_data_manager.h"
#include "services_fixture.h"

namespace frelbix {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct PreferencesTest : LoggingTest {
    TemporaryFolder folder;
    // The data folder does not exist yet; the store has to create it. This member uses folder, so
    // it must be declared after it.
    const fs::path file = folder.Path() / "data" / "preferences.db";
};

TEST_F(PreferencesTest, KeepValuesWithTheirTypesInAPrivateFile) {
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // 30 characters, the zero and ff make 32. As key and as value it must come back unchanged and
    // not act as SQL.
    const std::string awkward("'); DROP TABLE preferences; --\0\xff", 32);
    {
        SqlitePreferences first(file);
        first.SetInt("number", -7);
        first.SetString("digits", "007");
        first.SetString(awkward, awkward);
        first.SetInt("gone", 1);
        first.Commit();
        // Deleted after the commit, so only closing the store at the end of the block can save it.
        first.DeleteKey("gone");
    }
    const SqlitePreferences second(file);
    EXPECT_EQ(second.GetInt("number"), -7);
    EXPECT_EQ(second.GetString("digits"), "007");
    // "007" stays a text. With its leading zeros it is not taken as a number, and the fallback is
    // returned.
    EXPECT_EQ(second.GetInt("digits", 5), 5);
    EXPECT_EQ(second.GetString(awkward), awkward);
    EXPECT_FALSE(second.HasKey("gone"));
    EXPECT_EQ(fs::status(file.parent_path()).permissions(), fs::perms::owner_all);
    // The second store is still open here, so side files that exist beside the database are
    // checked too.
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
    }
}

TEST_F(PreferencesTest, AKillKeepsAllThatWasCommittedAndNothingElse) {
    const auto playAndDie = [this] {
        SqlitePreferences preferences(file);
        preferences.SetInt("coins", 30);
        preferences.SetInt("darts", 4);
        preferences.Commit();
        preferences.SetInt("coins", 0);
        // SIGKILL cannot be caught and no destructor runs, so the zero coins set after the commit
        // are lost and 30 remain.
        raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    const SqlitePreferences after(file);
    EXPECT_EQ(after.GetInt("coins"), 30);
    EXPECT_EQ(after.GetInt("darts"), 4);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndSavingGoesOn) {
    SqlitePreferences(file).SetInt("level", 9);
    // Offset 0 hits the header, and 4096 is where the second page begins at SQLite's default page
    // size. The second round finds ".damaged" already taken, so the copy gets the next name.
    for (const auto& [offset, aside] : {std::pair(0, ".damaged"), std::pair(4096, ".damaged2")}) {
        // Opening for both reading and writing keeps the content, so 200 bytes are overwritten and
        // the rest of the file stays.
        std::fstream(file, std::ios::in | std::ios::out).seekp(offset) << std::string(200, 'x');
        {
            SqlitePreferences fresh(file);
            ExpectError("is damaged");
            EXPECT_FALSE(fresh.HasKey("level"));
            EXPECT_EQ(fresh.DamagedCopy(), file.string() + aside);
            // Saving goes on in a fresh file, which the check after the block reads back. It is
            // also the file that the second round damages.
            fresh.SetInt("level", 2);
        }
        EXPECT_TRUE(fs::exists(file.string() + aside));
        EXPECT_EQ(SqlitePreferences(file).GetInt("level"), 2);
    }
}

TEST_F(PreferencesTest, AFolderThatCannotBeWrittenIsReportedOnceAndValuesStillWork) {
    // A plain file in the folder's place stops every user, root included, where permissions alone
    // would not.
    std::ofstream(file.parent_path()) << "a file where the folder should be";
    SqlitePreferences preferences(file);
    ExpectError("Progress will not be saved");
    preferences.SetInt("coins", 5);
    preferences.Commit();
    // The value comes from memory, since nothing could be stored.
    EXPECT_EQ(preferences.GetInt("coins"), 5);
}

TEST_F(PreferencesTest, AStoreThatANewerVersionWroteIsReadAndNeverWritten) {
    // Each with the level that can still be read from it.
    const std::vector<std::pair<std::vector<const char*>, int>> newer = {
        {{"ALTER TABLE preferences ADD COLUMN changed INTEGER"}, 12},
        {{"PRAGMA user_version = 2"}, 12},
        {{"PRAGMA journal_mode = DELETE", "PRAGMA user_version = 2"}, 12},
        {{"ALTER TABLE preferences RENAME TO settings", "PRAGMA user_version = 2"}, 0},
    };
    const auto bytes = [this] {
        std::ifstream stream(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    };
    for (const auto& [changes, level] : newer) {
        SCOPED_TRACE(changes.back());
        // Each case starts from an empty place, or the changes of the one before would still be
        // there.
        fs::remove_all(file.parent_path());
        {
            // The temporary store is saved and closed at the end of this statement, before the
            // second connection changes the file.
            SqlitePreferences(file).SetInt("LevelNum", 12);
            Database store(file);
            for (const char* change : changes) store.Run(change);
        }
        const std::string before = bytes();
        {
            SqlitePreferences preferences(file);
            EXPECT_EQ(preferences.GetInt("LevelNum"), level);
            // The trouble is reported even where the level was read correctly, since new progress
            // will not be kept.
            EXPECT_EQ(preferences.SaveTrouble(), Preferences::Trouble::NewerVersion);
            preferences.SetInt("LevelNum", 1);
            preferences.SetInt("MyCoin", 7);
            preferences.Commit();
        }
        // Compared after the store is destroyed, because that is also a moment at which it saves.
        // EXPECT_TRUE keeps a failure from printing two binary files.
        EXPECT_TRUE(bytes() == before) << "the file was written";
    }
}

TEST_F(PreferencesTest, AStoreWhoseSideFilesCannotBeMadeIsStillReadAndSaysSo) {
    SqlitePreferences(file).SetInt("LevelNum", 12);
    // A folder under the name of the write-ahead log keeps SQLite from creating that file, while
    // the database itself can still be read.
    fs::create_directory(file.string() + "-wal");
    SqlitePreferences preferences(file);
    ExpectError("Progress will not be saved");
    EXPECT_EQ(preferences.GetInt("LevelNum"), 12);
    EXPECT_EQ(preferences.SaveTrouble(), Preferences::Trouble::CannotWrite);
}

TEST_F(PreferencesTest, ATooLongPathOrAFailingDiskIsTold) {
    // Three names of 200 characters are each allowed, but the whole path is too long.
    const SqlitePreferences far(folder.Path() / std::string(200, 'a') / std::string(200, 'b') / std::string(200, 'c'));
    ExpectError("too long");
    EXPECT_EQ(far.SaveTrouble(), Preferences::Trouble::PathTooLong);

    // The journal's name is eight bytes longer than the file's, and has to fit too.
    const auto ofLength = [this](std::size_t length) {
        const fs::path folderOfFile = folder.Path() / std::string(250, 'a');
        // The last 1 is the slash after the added folder. If the path without it is 300 long and
        // 504 is wanted, 203 letters and a slash fill the gap. The numbers are unsigned, so the
        // temporary folder's path must be short enough for the result not to wrap.
        const std::size_t rest = length - (folderOfFile / "preferences.db").string().size() - 1;
        return folderOfFile / std::string(rest, 'd') / "preferences.db";
    };
    // With eight more bytes, 504 reaches 512 and still works, while 505 reaches 513. At 511 the
    // file's own name would fit, but its journal's would not.
    for (const auto& [length, trouble] :
         {std::pair{504, Preferences::Trouble::None}, std::pair{505, Preferences::Trouble::PathTooLong},
          std::pair{511, Preferences::Trouble::PathTooLong}}) {
        const fs::path near = ofLength(length);
        ASSERT_EQ(near.string().size(), length);
        SqlitePreferences preferences(near);
        preferences.SetInt("LevelNum", 2);
        preferences.Commit();
        EXPECT_EQ(preferences.SaveTrouble(), trouble) << length;
    }
    ExpectError("too long");

    // A limit on the size of files fails writes as a broken disk does, and only in this process.
    const auto fillUp = [this] {
        SqlitePreferences preferences(file);
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // that the store can report.
        signal(SIGXFSZ, SIG_IGN);
        // Room for the log, which the test reads from a file.
        const rlimit limit{.rlim_cur = 1 << 20, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        preferences.SetString("big", std::string(2 << 20, 'x'));
        preferences.Commit();
        const bool isTold = preferences.SaveTrouble() == Preferences::Trouble::CannotWrite;
        const rlimit none{.rlim_cur = RLIM_INFINITY, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &none);
        // A failed save is not repeated on every commit, so many calls stand for the frames that
        // pass until the next try.
        for (int frame = 0; frame < 200; ++frame) preferences.Commit();
        // EXPECT_EXIT needs the process to end by itself. The code is 0 only if the trouble was
        // reported and then went away.
        std::exit(isTold && preferences.SaveTrouble() == Preferences::Trouble::None ? 0 : 1);
    };
    EXPECT_EXIT(fillUp(), testing::ExitedWithCode(0), "will be tried again");
}

// A small disk of its own, which only this process sees; false where such a thing cannot be had.
bool MountSmallDisk(const fs::path& at) {
    fs::create_directories(at);
    // The order matters: first a mount namespace of its own, then every mount made private, since
    // a shared one would pass the new disk on to other processes, and only then the disk.
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", at.c_str(), "tmpfs", 0, "size=64k") == 0;
}

TEST_F(PreferencesTest, ADiskFullAtTheFirstStartIsTriedAgainOnceThereIsRoom) {
    const fs::path disk = folder.Path() / "disk";
    // The probe runs in a child because unshare changes the calling process for good. The mount
    // disappears with the child.
    if (const pid_t child = fork(); child == 0) {
        // Leaves without the exit handlers and stream flushing that the child inherited from the
        // test program.
        std::_Exit(MountSmallDisk(disk) ? 0 : 1);
    } else if (int status = 0; waitpid(child, &status, 0) != child || status != 0) {
        GTEST_SKIP() << "no disk of its own can be mounted here";
    }
    const auto fullThenRoom = [&disk] {
        // Code 2 tells a failed mount from a failed check, which gives 1.
        if (!MountSmallDisk(disk)) std::exit(2);
        const fs::path filler = disk / "filler";
        // 64 << 10 is 65,536 bytes, the whole size of the disk. The temporary stream closes the
        // file before the store is opened.
        std::ofstream(filler) << std::string(64 << 10, 'x');
        SqlitePreferences preferences(disk / "preferences.db");
        const bool wasFull = preferences.SaveTrouble() == Preferences::Trouble::DiskFull;
        // Set while nothing can be saved, so the value has to survive in memory until there is
        // room.
        preferences.SetInt("MyCoin", 70);
        preferences.Commit();
        fs::remove(filler);
        for (int frame = 0; frame < 200; ++frame) preferences.Commit();
        // A second store reads the file while the first is open, so the coins must come from the
        // disk and not from the first one's memory.
        const bool isSaved = preferences.SaveTrouble() == Preferences::Trouble::None &&
                             SqlitePreferences(disk / "preferences.db").GetInt("MyCoin") == 70;
        std::exit(wasFull && isSaved ? 0 : 1);
    };
    EXPECT_EXIT(fullThenRoom(), testing::ExitedWithCode(0), "cannot be used");
}

TEST_F(PreferencesTest, ACommitThatMeetsALockIsMadeLater) {
    SqlitePreferences preferences(file);
    preferences.SetInt("coins", 5);
    // The other connection holds its transaction open around the commit, which therefore meets the
    // lock.
    Database(file).Transaction([&] { preferences.Commit(); });
    ExpectError("will be tried again");
    EXPECT_EQ(preferences.SaveTrouble(), Preferences::Trouble::None) << "a moment's wait is no trouble";
    // The lock is gone, and one of these commits comes late enough to try again.
    for (int frame = 0; frame < 200; ++frame) preferences.Commit();
    EXPECT_EQ(SqlitePreferences(file).GetInt("coins"), 5);
}

TEST_F(PreferencesTest, NumbersAreReadWholeAndOneOutOfRangeKeepsTheFallback) {
    // Creates the file and its table, into which the raw statement below can insert.
    SqlitePreferences(file).Commit();
    // As another program, or a version with larger counters, may have kept them.
    Database(file).Run(
        "INSERT INTO preferences VALUES ('text', '12'), ('minus', '-3'), ('padded', '007'), ('words', '12 coins'), "
        "('most', 2147483647), ('least', -2147483648), ('long', 9223372036854775807), ('below', -2147483649), "
        "('digits', '99999999999999999999'), ('fraction', 2.5)");
    const SqlitePreferences preferences(file);
    // Whole numbers written as text are read, but not with leading zeros or words. The two limits
    // of int are accepted, while a value one below the least gives the fallback 5.
    const std::pair<const char*, int> expected[] = {
        {"text", 12},           {"minus", -3}, {"padded", 5}, {"words", 5},  {"most", 2147483647},
        {"least", -2147483648}, {"long", 5},   {"below", 5},  {"digits", 5}, {"fraction", 5},
    };
    // The second round reads the same keys again, so that a repeated warning would show in the
    // count.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [key, value] : expected) EXPECT_EQ(preferences.GetInt(key, 5), value) << key;
    }
    const auto warnings = std::ranges::count_if(Log::History(), [](const Log::Line& line) {
        return line.level == Log::Level::Warning && line.text.find("out of range") != std::string::npos;
    });
    // The other fallbacks, such as "007" and 2.5, give no such warning.
    EXPECT_EQ(warnings, 3) << "once for each of long, below and digits";
}

using LocalDataTest = ServicesTest;

TEST_F(LocalDataTest, StartsFromWhatIsSavedAndElseFromTheDefaults) {
    // A saved zero is a value and not an absence: netgun must be read as 0, not as its default 3.
    Prefs().SetInt("netgun", 0);
    Prefs().SetInt("bgm", 0);
    const Ref<LocalDataManager> data = LocalDataManager::Instance();
    EXPECT_THAT((std::array{data->myLevel, data->myCoin, data->punchGunCount, data->sandShovelCount, data->dartCount,
                            data->netGunCount, data->scissorCount, data->GetAllSession(), data->GetUserTrophy(4)}),
                testing::ElementsAre(1, 60, 3, 3, 3, 0, 3, 1, 1));
    EXPECT_FALSE(GameGlobalData.isBGM);
    EXPECT_TRUE(GameGlobalData.isEffect);
    EXPECT_EQ(data->GetVSUID(), "none");
}

TEST_F(LocalDataTest, StoresUnderTheKeysThatSavedGamesUse) {
    const Ref<LocalDataManager> data = LocalDataManager::Instance();
    // The stock setters add to what is there. From 3 each, the punch guns become 4 and the darts 3
    // - 1 + 5 = 7, while 3 - 4 leaves the scissors at -1.
    data->SetMyPunchGun(1);
    data->SetMySandShovel(2);
    data->SetMyDart(-1);
    data->SetMyDart(5);
    data->SetMyNetgun(3);
    data->SetMyScissor(-4);
    // The coins are assigned directly and need the separate call to be saved.
    data->myCoin = 25;
    data->SetMyMyCoin();
    data->SetMyLevelNum(8);
    data->SetUserTrophy(12, 3);
    data->SetAllSession();
    data->SetDailySession();
    data->SetPP();
    data->SetStarterPackBuy();
    data->SetReviewpopup();

    const std::pair<const char*, int> expected[] = {
        {"punchgun", 4}, {"sandshovel", 5},  {"dart", 7},           {"netgun", 6},     {"scissor", -1},
        {"MyCoin", 25},  {"LevelNum", 8},    {"TrophyLevel_12", 3}, {"allSession", 2}, {"dailysession7", 2},
        {"pp", 1},       {"starterpack", 1}, {"reviewp", 1},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(Prefs().GetInt(key), value) << key;
    EXPECT_EQ(data->dartCount, 7);
    // SetMyLevelNum changes only the saved number; the level in memory stays as it was loaded.
    EXPECT_EQ(data->myLevel, 1);
}

TEST_F(LocalDataTest, StocksAndCountersStopAtTheCeilingInsteadOfWrapping) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // Each value starts at the largest int, where one more would be signed overflow, which is
    // undefined in C++.
    for (const char* key : {"MyCoin", "scissor", "allSession", "dailysession7"}) Prefs().SetInt(key, kMost);
    const Ref<LocalDataManager> data = LocalDataManager::Instance();
    data->AddCoins(60);
    data->SetMyScissor(1);
    data->SetAllSession();
    data->SetDailySession();
    for (const char* key : {"MyCoin", "scissor", "allSession", "dailysession7"}) EXPECT_EQ(Prefs().GetInt(key), kMost);
    // The ceiling is an ordinary value from which coins can still be spent.
    data->AddCoins(-30);
    EXPECT_EQ(data->myCoin, kMost - 30);
}

TEST_F(LocalDataTest, SavedCoinsOrStocksBelowZeroAreReadAsNone) {
    Prefs().SetInt("MyCoin", -5);
    Prefs().SetInt("punchgun", -3);
    Prefs().SetInt("LevelNum", 4);
    const Ref<LocalDataManager> data = LocalDataManager::Instance();
    EXPECT_EQ(data->myCoin, 0);
    EXPECT_EQ(data->punchGunCount, 0);
    // Counts from 0, so one bought gives 1. Counting from the saved -3 would give -2.
    data->SetMyPunchGun(1);
    data->AddCoins(60);
    EXPECT_EQ(Prefs().GetInt("punchgun"), 1) << "a purchase leaves what was bought";
    EXPECT_EQ(Prefs().GetInt("MyCoin"), 60);
    EXPECT_EQ(data->myLevel, 4);
}

TEST_F(LocalDataTest, TheDailyRewardComesAgainOnTheSameDayOfAnotherMonth) {
    const Ref<LocalDataManager> data = LocalDataManager::Instance();
    data->SetDailyItem();
    EXPECT_EQ(data->GetDailyItem(), 1);
    EXPECT_EQ(Prefs().GetInt("dailyItem7"), 1);
    // The key holds only the day number, 7, so the seventh of another month or year meets the same
    // key and must still count as not taken.
    for (const auto date : {2026y / 3 / 8, 2026y / 4 / 7, 2027y / 3 / 7}) {
        clock->Set(Noon(date));
        EXPECT_EQ(data->GetDailyItem(), 0);
    }
    // Noon UTC on the 6th with an offset of 13 hours is 01:00 on the 7th. The reward is still
    // found, so the reads on other dates did not clear it.
    clock->Set({Noon(2026y / 3 / 6).utc, 13h});
    EXPECT_EQ(data->GetDailyItem(), 1) << "the local date counts";
}

}  // namespace
}  // namespace frelbix
