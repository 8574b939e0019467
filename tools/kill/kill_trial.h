// Kills the driver in the middle of a script, and checks what the next start finds.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "kill/scripts.h"

namespace frelbix {

class Random;

class KillTrial {
public:
    enum class Found { Before, After, Mix };

    struct Result {
        std::string deed;
        Found found;
        std::string state;
    };

    // Runs the script once undisturbed, to learn the state after each deed and when the data is written.
    explicit KillTrial(KillScript script);

    // Three kills in four come during a request that writes. Throws if the next start fails or logs an error.
    Result KillOnce(Random& random) const;

private:
    struct Step {
        std::size_t deed;
        std::string request;
        std::chrono::duration<float> took;
    };

    KillScript script;
    std::vector<Step> steps;
    std::vector<int> writingSteps;
    // Before the first deed, and after each.
    std::vector<std::string> states;
};

}  // namespace frelbix
