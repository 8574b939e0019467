// Writes down how long each frame of the window loop worked, so that speed can be measured in a real window from
// outside the program. Each line holds the wall clock at the end of the frame's work, in seconds since the epoch so
// that it compares with the launch, the milliseconds of work, whether the frame drew anything, whether its picture
// was complete, with nothing left out or roughly drawn for lack of time, the milliseconds of CPU that all of the
// process's threads used since the line before (the frame's whole cost, with the pictures made aside and the bands
// drawn by other threads), and how many screens came before the one shown: a launch is over when the first screen
// after the boot's is complete, which a line that is complete alone does not tell.
#pragma once

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>

namespace frelbix {

class FrameLog {
public:
    // Writes nothing without a file. Throws if the file cannot be made.
    explicit FrameLog(const std::filesystem::path& file);

    void StartWork() { workStart = std::chrono::steady_clock::now(); }
    void EndWork(bool drew, bool complete, int screensBefore = 0);

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> file;
    std::chrono::steady_clock::time_point workStart = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point lastFlush = workStart;
    std::clock_t lastCpu = std::clock();
};

}  // namespace frelbix
