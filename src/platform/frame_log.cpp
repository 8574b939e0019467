#include "platform/frame_log.h"

#include <fmt/format.h>

#include <stdexcept>

namespace frelbix {
namespace {

// Read while the program runs, so written often enough for a measurement that ends now to find its frames a moment
// later; a write for every line cost the kernel more than some frames' work.
constexpr std::chrono::milliseconds kFlushEvery{250};

}  // namespace

FrameLog::FrameLog(const std::filesystem::path& path) {
    if (path.empty()) return;
    file.reset(std::fopen(path.c_str(), "w"));
    if (!file) throw std::runtime_error("cannot write the frame log " + path.string());
}

void FrameLog::EndWork(bool drew, bool complete, int screensBefore) {
    if (!file) return;
    const auto now = std::chrono::steady_clock::now();
    const double wallClock = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    const double work = std::chrono::duration<double, std::milli>(now - workStart).count();
    const std::clock_t cpu = std::clock();
    const double cpuMs = 1000.0 * double(cpu - lastCpu) / CLOCKS_PER_SEC;
    lastCpu = cpu;
    fmt::print(file.get(), "{:.4f} {:.3f} {} {} {:.3f} {}\n", wallClock, work, int(drew), int(complete), cpuMs,
               screensBefore);
    if (now - lastFlush < kFlushEvery) return;
    std::fflush(file.get());
    lastFlush = now;
}

}  // namespace frelbix
