#pragma once

#include <set>
#include <string>
#include <string_view>

namespace frelbix::Fuzz {

// The faults of one run. An exception or a stuck game does not harm the process, so the run goes on after them.
class Findings {
public:
    // A fault that is new is printed, and its input is saved in the working folder.
    void Add(std::string_view target, const std::string& fault, std::string_view input);
    bool IsEmpty() const { return known.empty(); }

private:
    std::set<std::string> known;
};

}  // namespace frelbix::Fuzz
