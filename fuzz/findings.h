#pragma once

#include <map>
#include <string>
#include <string_view>

namespace frelbix::Fuzz {

// The faults of one run. An exception or a stuck game does not harm the process, so the run goes on after them.
class Findings {
public:
    // Prints the fault and saves its input in the working folder, unless it was seen often enough.
    void Add(std::string_view target, const std::string& fault, std::string_view input);
    bool IsEmpty() const { return timesSeen.empty(); }

private:
    std::map<std::string, int> timesSeen;
};

}  // namespace frelbix::Fuzz
