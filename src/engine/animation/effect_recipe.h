#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/picture.h"

namespace frelbix {

struct BurstRecipe;
struct ClipSet;

struct NodeRecipe {
    std::string name;
    std::optional<Picture> picture;
    bool additive = false;
    std::shared_ptr<const BurstRecipe> burst;
    // Unset ones are left alone, which matters when the effect is built onto somebody's own node.
    std::optional<Vec3> position;
    std::optional<Vec2> scale;
    std::optional<float> rotation;
    std::optional<Color> tint;
    bool active = true;
    std::vector<NodeRecipe> children;
};

struct EffectRecipe {
    NodeRecipe root;
    std::shared_ptr<const ClipSet> clips;  // null if it has none
};

// Throws for a field that is unknown or malformed.
EffectRecipe ParseEffect(const nlohmann::json& effect);

}  // namespace frelbix
