#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/ref.h"

namespace frelbix {

class Node;

class Image;
class Text;

// The goal area of a popup: one layout for each number of goals, and one for a score.
struct GoalLayouts {
    static constexpr std::size_t kMaxSlots = 4;

    // A popup uses either the count or the two marks.
    struct Slot {
        Ref<Image> icon;
        Ref<Text> count;
        Ref<Node> check, fail;
    };
    struct Layout {
        Ref<Node> root;
        std::vector<Slot> slots;
    };

    std::array<Layout, kMaxSlots> Collect;
    Ref<Node> ScoreObj;

    // Shows the layout with that many slots and nothing else. For a number without a layout the area stays empty.
    std::span<const Slot> Show(std::size_t slotCount) const;
};

}  // namespace frelbix
