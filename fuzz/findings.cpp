#include "fuzz/findings.h"

#include <fmt/core.h>

#include <fstream>

namespace frelbix::Fuzz {

void Findings::Add(std::string_view target, const std::string& fault, std::string_view input) {
    // More than one, because different causes may give the same text.
    constexpr int kInputsPerFault = 8;
    if (++timesSeen[fault] > kInputsPerFault) return;
    const std::string file = fmt::format("fault-{}-{:016x}", target, std::hash<std::string_view>()(input));
    std::ofstream(file, std::ios::binary) << input;
    fmt::print("{}: {}\n", file, fault);
    std::fflush(stdout);
}

}  // namespace frelbix::Fuzz
