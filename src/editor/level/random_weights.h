// The odds of what comes out of a random box, as the editor's inputs hold them and as "random_data" stores them: three
// groups (blocks, obstacles, layers) of items key:weight.
#pragma once

#include <array>

#include "editor/level/board_records.h"

namespace frelbix {

struct RandomOutcome {
    const char* name;
    std::size_t group;
    std::string_view key;
    int item;  // that pictures it
};

// In the order of the text.
// clang-format off
inline constexpr RandomOutcome kRandomOutcomes[] = {
    {"nBlock", 0, "-1", Item::kBlock},      {"fly", 0, "0", Item::kBoomerang},     {"wild", 0, "1", Item::kTurtle},
    {"rocket", 0, "2", Item::kRocket},      {"tnt", 0, "5", Item::kTnt},           {"ufo", 0, "6", Item::kWild},
    {"lego_0", 1, "0-0", Item::kLego},      {"lego_1", 1, "0-1", Item::kLego + 1}, {"lego_2", 1, "0-2", Item::kLego + 2},
    {"lego_3", 1, "0-3", Item::kLego + 3},  {"lego_4", 1, "0-4", Item::kLego + 4},
    {"spin_0", 1, "4-0", Item::kTopSpin},   {"spin_1", 1, "4-1", Item::kTopSpin + 1},
    {"cushion_0", 1, "9-0", Item::kCushion},
    {"clay_0", 2, "1", Item::kRope},        {"clay_1", 2, "7", Item::kRope + 1},
    {"slime_0", 2, "2", Item::kSlime},      {"slime_1", 2, "3", Item::kSlime + 1}, {"slime_2", 2, "4", Item::kSlime + 2},
    {"slime_3", 2, "5", Item::kSlime + 3},  {"slime_4", 2, "6", Item::kSlime + 4},
};
// clang-format on

class RandomWeights {
public:
    using Weights = std::array<int, std::size(kRandomOutcomes)>;

    bool isApply = false;
    Weights weights{};

    // The empty text gives weights of 0, not applied.
    static RandomWeights ParseRandomDataString(std::string_view text, Complaints& complaints);
    // The text that was read, for as long as no weight has been changed: also one that could not all be read, which
    // the game would read otherwise than the weights that were made of it.
    std::string ConvertRandomDataToText() const;
    // Some of the text that was read is not shown by the weights.
    bool IsUnreadable() const { return isUnreadable; }

private:
    void ReadItem(std::size_t group, std::string_view item, Complaints& complaints);

    std::string storedText;
    bool isUnreadable = false;
    Weights storedWeights{};
    std::array<std::vector<std::string>, 3> foreignItems;  // by group: outcomes that have no input
};

}  // namespace frelbix
