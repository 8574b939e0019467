#include "platform/frame_log.h"

#include <fmt/format.h>

#include <stdexcept>

namespace frelbix {

FrameLog::FrameLog(const std::filesystem::path& path) {
    if (path.empty()) return;
    file.reset(std::fopen(path.c_str(), "w"));
    if (!file) throw std::runtime_error("cannot write the frame log " + path.string());
    // Read while the program runs.
    std::setvbuf(file.get(), nullptr, _IOLBF, 0);
}

void FrameLog::EndWork(bool drew, bool complete) {
    if (!file) return;
    const auto now = std::chrono::steady_clock::now();
    const double wallClock = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    const double work = std::chrono::duration<double, std::milli>(now - workStart).count();
    fmt::print(file.get(), "{:.4f} {:.3f} {} {}\n", wallClock, work, int(drew), int(complete));
}

}  // namespace frelbix
