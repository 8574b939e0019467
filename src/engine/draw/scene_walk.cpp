#include "engine/draw/scene_walk.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/scene.h"

namespace frelbix {
namespace {

void Walk(const Node& parent, const Appearance& inherited, std::vector<ShownNode>& shown) {
    for (const auto& node : parent.OwnedChildren()) {
        if (!node->IsActive() || node->localScale.x == 0 || node->localScale.y == 0) continue;
        Appearance own{inherited.placement.Then(node->LocalPlacement()), inherited.depth + node->localPosition.z,
                       inherited.tint * node->tint, inherited.clip};
        if (!node->Components().empty()) shown.push_back({node.get(), own});
        if (node->clipsChildren) {
            const Rect bounds = own.placement.Bounds(node->LocalRect());
            own.clip = own.clip ? own.clip->Intersection(bounds) : bounds;
        }
        Walk(*node, own, shown);
    }
}

}  // namespace

std::vector<ShownNode> ShownNodes() {
    const Appearance world{.placement = {.scale = Vec2(kCanvasUnitsPerWorldUnit)}};
    std::vector<ShownNode> shown;
    shown.reserve(1024);
    Walk(*Scene::Root(), world, shown);
    Walk(*Scene::SurvivorRoot(), world, shown);
    std::ranges::stable_sort(shown, std::greater(), [](const ShownNode& entry) { return entry.appearance.depth; });
    return shown;
}

}  // namespace frelbix
