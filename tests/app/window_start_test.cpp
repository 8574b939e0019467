/*
 * Starts the built game as a separate process and judges it by its output, its exit status and the
 * files it leaves. One test runs a copy of the installation that lacks an effects file, and the
 * other sends SIGTERM to the game and to the editors. A temporary folder holds both settings and
 * data, so the runs stay apart from a real player's files. The game has to be built into the same
 * folder as the test program.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "drive/temporary_folder.h"
#include "support/engine_fixture.h"

namespace frelbix {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

fs::path Built() {
    // The link /proc/self/exe leads to the test program itself, whose file name is then exchanged
    // for the game's.
    return fs::read_symlink("/proc/self/exe").replace_filename("frelbix");
}

// The game as it is installed, started on a display of SDL's that shows nothing.
class WindowStartTest : public LoggingTest {
protected:
    std::string Command(const fs::path& program, const std::string& arguments) const {
        // The quotes let the paths hold spaces, though not a single quote. The arguments stay
        // unquoted so that the shell splits "--editor palette" in two.
        return fmt::format("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME='{}' '{}' --data-dir '{}' {}",
                           folder.Path().string(), program.string(), Data().string(), arguments);
    }
    fs::path Data() const { return folder.Path() / "data"; }

    TemporaryFolder folder;
};

// A copy of the installation whose effects lack one file.
fs::path BrokenInstallation(const fs::path& at) {
    // The folder `at`/assets must exist already, because create_symlink makes no parent folders.
    const fs::path program = at / "frelbix";
    std::error_code error;
    // With a symbolic link, /proc/self/exe would lead back to the complete installation. A hard
    // link cannot cross file systems, hence the copy as a second way.
    fs::create_hard_link(Built(), program, error);
    if (error) fs::copy_file(Built(), program);
    const fs::path shipped = Built().parent_path() / "assets";
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
        if (entry.path().filename() != "effects")
            fs::create_symlink(entry.path(), at / "assets" / entry.path().filename());
    }
    // This has to be a real folder: a link to the shipped one would bring the left-out file with
    // it.
    fs::create_directories(at / "assets" / "effects");
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "effects")) {
        if (entry.path().filename() != "tnt.json") {
            fs::create_symlink(entry.path(), at / "assets" / "effects" / entry.path().filename());
        }
    }
    return program;
}

TEST_F(WindowStartTest, ABrokenInstallationStopsBeforeTheDataFolderIsMade) {
    fs::create_directories(folder.Path() / "install" / "assets");
    const fs::path program = BrokenInstallation(folder.Path() / "install");
    std::FILE* const output = popen((Command(program, "") + " 2>&1").c_str(), "r");
    std::string said;
    // An int keeps EOF apart from the byte 0xFF. Reading to the end before pclose lets the game
    // write all it has to say.
    for (int character; (character = std::fgetc(output)) != EOF;) said += static_cast<char>(character);
    const int status = pclose(output);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << said;
    EXPECT_THAT(said, testing::HasSubstr("effects/tnt.json is missing"));
    EXPECT_FALSE(fs::exists(Data()));
}

TEST_F(WindowStartTest, ASignalToEndEndsTheGameAndEachEditorAtOnce) {
    for (const char* arguments : {"", "--editor", "--editor palette", "--editor prototype"}) {
        SCOPED_TRACE(arguments);
        const pid_t game = fork();
        if (game == 0) {
            // Both `exec` and `env` replace the process they run in, so the game keeps the forked
            // pid. The signal, waitpid and the marker's name depend on that.
            execl("/bin/sh", "sh", "-c", ("exec env " + Command(Built(), arguments) + " 2>/dev/null").c_str(), nullptr);
            // Reached only if execl fails; _Exit keeps the child from running the test program's
            // own exit handlers.
            std::_Exit(127);
        }
        // Up once its progress or its levels are kept.
        const auto isUp = [&] { return fs::exists(Data() / "preferences.db") && fs::exists(Data() / "in-use.lock"); };
        // Waits up to 300 * 20 ms = 6 s. Running out is no failure here; the signal is sent all
        // the same.
        for (int tries = 0; tries < 300 && !isUp(); ++tries) std::this_thread::sleep_for(20ms);
        std::this_thread::sleep_for(500ms);
        kill(game, SIGTERM);
        // It takes a tenth of a second; the margin is for a loaded machine and the sanitizers' exit. A game that asks
        // instead never ends by itself.
        int status = 0;
        bool ended = false;
        for (int tries = 0; tries < 250 && !ended; ++tries) {
            // With WNOHANG the call gives 0 while the game runs and its pid once it has ended. The
            // loop must stop then, as the child can be collected only once.
            ended = waitpid(game, &status, WNOHANG) == game;
            if (!ended) std::this_thread::sleep_for(20ms);
        }
        // Comes before the assertion, which leaves the test on failure, so that no game is left
        // running behind it.
        if (!ended) {
            kill(game, SIGKILL);
            waitpid(game, &status, 0);
        }
        ASSERT_TRUE(ended) << "still running 5 s after the signal";
        // A process killed by SIGTERM's default action would fail WIFEXITED; the game has to
        // handle the signal and exit with 0.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_FALSE(fs::exists(Data() / fmt::format("in-use.{}", game))) << "its marker is taken away";
    }
}

}  // namespace
}  // namespace frelbix
