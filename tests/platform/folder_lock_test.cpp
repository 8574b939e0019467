/*
 * Stages folders in which another process seems to hold, or really holds, a FolderLock, and checks
 * when a new lock is refused, granted or left unheld. A dangling symlink at the lock file's path
 * takes the kernel's lock out of play, so that the marker files alone decide. Markers are either
 * written by hand for the parent process, which is sure to be running, or left by a forked child
 * that holds a real lock. Warnings are read back from the log's history, which the table of cases
 * clears after each lock it is granted.
 */
#include "platform/desktop/folder_lock.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "drive/temporary_folder.h"
#include "platform/log.h"
#include "support/engine_fixture.h"

namespace frelbix {
namespace {

namespace fs = std::filesystem;
using Use = FolderLock::Use;

// When a process started, as its marker records it.
std::string StartOf(int process) {
    std::ifstream file(fmt::format("/proc/{}/stat", process));
    std::string stat(std::istreambuf_iterator<char>(file), {});
    // The command name, second in the line, stands in parentheses and may itself hold spaces or a
    // ')', so counting begins after the last one. The first field read is then the third of the
    // line, and the twentieth is the 22nd, the start time in clock ticks since boot.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string field;
    for (int index = 0; index < 20; ++index) fields >> field;
    return field;
}

struct FolderLockTest : LoggingTest {
    TemporaryFolder folder;

    // As a file system without the kernel's locks leaves it: the lock file cannot even be made.
    void WithoutKernelLocks() const { fs::create_symlink(folder.Path() / "missing" / "lock", LockFile()); }
    fs::path LockFile() const { return folder.Path() / "in-use.lock"; }
    fs::path MarkerOf(int process) const { return folder.Path() / fmt::format("in-use.{}", process); }
    // Another copy, as the process that started this test stands in for one.
    void MarkForAnother(const std::string& start, const char* use) const {
        std::ofstream(MarkerOf(getppid())) << start << ' ' << use << '\n';
    }
    static bool WasWarned(std::string_view text) {
        return std::ranges::any_of(Log::History(), [&](const Log::Line& line) {
            return line.level == Log::Level::Warning && line.text.find(text) != std::string::npos;
        });
    }
};

TEST_F(FolderLockTest, AMarkerNamesTheCopyWhileItRunsAndKeepsOthersOutWhereTheKernelLocksNothing) {
    struct Case {
        bool hasKernelLocks;
        const char* otherUse;  // none: no other copy
        bool isOtherAlive;
        Use use;
        bool isRefused;
    };
    const Case cases[] = {
        {false, nullptr, false, Use::Alone, false},  {false, "alone", true, Use::Alone, true},
        {false, "alone", true, Use::Shared, true},   {false, "shared", true, Use::Alone, true},
        {false, "shared", true, Use::Shared, false}, {false, "alone", false, Use::Alone, false},
        {true, "alone", true, Use::Alone, true},  // two paths to one folder, whose kernel locks do not meet
        {true, "shared", false, Use::Alone, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} {} {} {}", test.hasKernelLocks, test.otherUse ? test.otherUse : "-",
                                 test.isOtherAlive, int(test.use)));
        // The symlink and markers of the case before must go first: create_symlink throws where
        // its path is already taken.
        fs::remove_all(folder.Path());
        fs::create_directory(folder.Path());
        if (!test.hasKernelLocks) WithoutKernelLocks();
        // The parent runs in either case; a start of "1" does not match its real one, so the
        // marker reads as that of an earlier process with the same number.
        if (test.otherUse) MarkForAnother(test.isOtherAlive ? StartOf(getppid()) : "1", test.otherUse);
        if (test.isRefused) {
            EXPECT_THROW(FolderLock(folder.Path(), test.use), FolderInUse);
            EXPECT_FALSE(fs::exists(MarkerOf(getpid())));
            continue;
        }
        {
            const FolderLock lock(folder.Path(), test.use);
            EXPECT_TRUE(lock.IsHeld());
            EXPECT_TRUE(fs::exists(MarkerOf(getpid())));
            EXPECT_EQ(fs::exists(MarkerOf(getppid())), test.isOtherAlive) << "a stale marker is cleared";
        }
        EXPECT_FALSE(fs::exists(MarkerOf(getpid()))) << "and this one is taken away";
        EXPECT_EQ(WasWarned("cannot be locked by the system"), !test.hasKernelLocks);
        Log::Reset();
    }
}

TEST_F(FolderLockTest, AMarkerThatCameWithACopyOfTheFolderKeepsNoOneOut) {
    WithoutKernelLocks();
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    char byte = 0;
    const pid_t other = fork();
    if (other == 0) {
        // The child must close its own copy of the writing end, or its read below would never see
        // the end of the pipe.
        close(done[1]);
        const FolderLock lock(folder.Path(), Use::Alone);
        // _Exit runs no destructors, so the child does not delete the fixture's folder, which the
        // parent still uses.
        std::_Exit(write(ready[1], "+", 1) == 1 && read(done[0], &byte, 1) >= 0 ? 0 : 1);
    }
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    const TemporaryFolder copy;
    fs::copy_file(MarkerOf(other), copy.Path() / MarkerOf(other).filename());
    EXPECT_TRUE(FolderLock(copy.Path(), Use::Alone).IsHeld());
    EXPECT_THROW(FolderLock(folder.Path(), Use::Alone), FolderInUse) << "while the folder itself stays kept";
    close(done[1]);
    waitpid(other, nullptr, 0);
    for (const int end : {ready[0], ready[1], done[0]}) close(end);
}

TEST_F(FolderLockTest, WhereNoLockCanBeHadItSaysSoAndHoldsNothing) {
    WithoutKernelLocks();
    // Its own marker's place is taken by something that cannot be cleared.
    fs::create_directories(MarkerOf(getpid()) / "inside");
    // A folder with something inside can be neither opened for writing nor removed as a single
    // file.
    const FolderLock lock(folder.Path(), Use::Alone);
    EXPECT_FALSE(lock.IsHeld());
    EXPECT_TRUE(WasWarned("No marker can be left"));
}

}  // namespace
}  // namespace frelbix
