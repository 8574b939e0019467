/*
 * Logs frames whose work is known and reads the file back as rows of numbers, one row for each
 * frame ended. Processor time is burnt in a second thread between two frames, so the later row has
 * to carry it and the earlier one must not.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>
#include <vector>

#include "drive/temporary_folder.h"
#include "platform/frame_log.h"

namespace frelbix {
namespace {

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return 1000.0 * double(now.tv_sec) + double(now.tv_nsec) / 1e6;
}

std::vector<std::vector<double>> Lines(const std::filesystem::path& file) {
    std::vector<std::vector<double>> lines;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        std::istringstream fields(line);
        // Reading stops at the first field that is not a number, so a malformed line comes out
        // short and fails the count of six.
        lines.emplace_back(std::istream_iterator<double>(fields), std::istream_iterator<double>());
    }
    return lines;
}

// A frame's cost is what every thread spent on it: the pictures made aside and the bands drawn by others.
TEST(FrameLog, CountsTheCpuOfEveryThreadSinceTheLineBefore) {
    constexpr double kBusyMs = 30;
    const TemporaryFolder folder;
    const auto file = folder.Path() / "frames.log";
    {
        FrameLog log(file);
        log.StartWork();
        log.EndWork(false, true);
        // Spins on its own processor clock, so being preempted cannot shorten the work. It is
        // joined before the next frame starts: the time of a thread already gone has to count too.
        std::thread([&] {
            for (const double start = ThreadCpuMs(); ThreadCpuMs() - start < kBusyMs;) {
            }
        }).join();
        log.StartWork();
        log.EndWork(true, false, 1);
    }
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& fields : lines) ASSERT_EQ(fields.size(), 6u);
    EXPECT_EQ(lines[1][2], 1);  // drew
    EXPECT_EQ(lines[1][3], 0);  // incomplete
    EXPECT_GE(lines[1][4], kBusyMs - 1);
    EXPECT_LT(lines[0][4], kBusyMs);
    EXPECT_EQ(lines[0][5], 0);  // the first screen
    EXPECT_EQ(lines[1][5], 1);
}

TEST(FrameLog, WritesNothingWithoutAFileAndRefusesOneThatCannotBeMade) {
    FrameLog none("");
    none.EndWork(true, true);
    EXPECT_THROW(FrameLog("/nonexistent-folder/frames.log"), std::runtime_error);
}

}  // namespace
}  // namespace frelbix
