#include "app/install_check.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/animation/effect_library.h"
#include "engine/scene.h"
#include "platform/platform.h"
#include "platform/resources.h"

namespace frelbix {
namespace {

constexpr std::string_view kEffectFiles[] = {
    "board",   "boomerang", "colors", "crush",         "ending",
    "goals",   "grass",     "layers", "obstacle_hits", "obstacle_looks",
    "rewards", "rocket",    "score",  "screens",       "special_creation",
    "tiles",   "tnt",       "tools",  "turtle",        "tutorial",
    "wild",
};

std::vector<std::string> FileFaults(const Resources& resources) {
    std::vector<std::string> faults;
    for (const std::string_view name : ShippedEffectFiles()) {
        const std::string file = fmt::format("effects/{}.json", name);
        const std::optional<std::string> text = resources.Read(file);
        if (!text) {
            faults.push_back(file + " is missing");
        } else if (const auto parsed = nlohmann::json::parse(*text, nullptr, false, /*ignore_comments=*/true);
                   !parsed.is_object()) {
            faults.push_back(file + " is damaged");
        }
    }
    return faults;
}

void Refuse(const std::vector<std::string>& faults) {
    if (faults.empty()) return;
    throw std::runtime_error(
        fmt::format("the game is not installed whole ({}); please install it again", fmt::join(faults, ", ")));
}

}  // namespace

std::span<const std::string_view> ShippedEffectFiles() {
    return kEffectFiles;
}

void CheckInstalledEffectFiles(const Resources& resources) {
    Refuse(FileFaults(resources));
}

void CheckInstalledEffects() {
    CheckInstalledEffectFiles(*ThePlatform().resources);
    // Only once all the files are sound, so that none is reported twice.
    Refuse(Effects::Faults());
}

}  // namespace frelbix
