// A target feeds one kind of outside input to the real game. Every input is allowed to be refused, with a line in the
// log; none may crash the game, make it throw or leave it stuck.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace frelbix::Fuzz {

class Rig;

struct Target {
    std::string_view name;
    // Sound inputs to start from.
    std::vector<std::string> (*seeds)();
    void (*feed)(Rig& rig, std::string_view input);

    // What went wrong, if anything did.
    std::optional<std::string> FaultOf(Rig& rig, std::string_view input) const;
};

std::span<const Target> AllTargets();
// Throws for an unknown name.
const Target& TargetNamed(std::string_view name);

}  // namespace frelbix::Fuzz
