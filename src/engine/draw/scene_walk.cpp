#include "engine/draw/scene_walk.h"

#include <algorithm>
#include <cstdint>

#include "engine/node.h"
#include "engine/scene.h"

namespace frelbix {
namespace {

template <class Visit>
void Walk(const Node& parent, const Appearance& inherited, Visit& visit) {
    for (Node* node : parent.ActiveChildren()) {
        if (node->localScale.x == 0 || node->localScale.y == 0) continue;
        Appearance own{inherited.placement.Then(node->LocalPlacement()), inherited.depth + node->localPosition.z,
                       inherited.tint * node->tint, inherited.clip};
        if (!node->Components().empty()) visit(ShownNode{node, own});
        if (node->clipsChildren) {
            const Rect bounds = own.placement.Bounds(node->LocalRect());
            own.clip = own.clip ? own.clip->Intersection(bounds) : bounds;
        }
        if (!node->OwnedChildren().empty()) Walk(*node, own, visit);
    }
}

// In tree order.
template <class Visit>
void WalkScene(Visit visit) {
    const Appearance world{.placement = {.scale = Vec2(kCanvasUnitsPerWorldUnit)}};
    Walk(*Scene::Root(), world, visit);
    Walk(*Scene::SurvivorRoot(), world, visit);
}

// What the order goes by. An entry is several times the size of its key, so the keys are sorted, not the entries.
struct OrderKey {
    float depth;
    std::uint32_t treeIndex;
};

// Deeper first; of equal depths, tree order.
constexpr auto kIsBehind = [](const OrderKey& a, const OrderKey& b) {
    return a.depth > b.depth || (a.depth == b.depth && a.treeIndex < b.treeIndex);
};

}  // namespace

std::vector<ShownNode> ShownNodes(const std::function<bool(const Node&)>& among) {
    std::vector<ShownNode> inTreeOrder;
    inTreeOrder.reserve(among ? 64 : 1024);
    WalkScene([&](const ShownNode& shown) {
        if (!among || among(*shown.node)) inTreeOrder.push_back(shown);
    });

    std::vector<OrderKey> order;
    order.reserve(inTreeOrder.size());
    for (const ShownNode& shown : inTreeOrder) {
        order.push_back({shown.appearance.depth, static_cast<std::uint32_t>(order.size())});
    }
    std::ranges::sort(order, kIsBehind);

    std::vector<ShownNode> backToFront;
    backToFront.reserve(order.size());
    for (const OrderKey& key : order) backToFront.push_back(inTreeOrder[key.treeIndex]);
    return backToFront;
}

Node* FrontMost(const std::function<bool(const ShownNode&)>& wanted) {
    Node* front = nullptr;
    float frontDepth = 0;
    // A later node of equal depth lies in front, so only what lies behind the one found so far is passed over.
    WalkScene([&](const ShownNode& shown) {
        if (front && shown.appearance.depth > frontDepth) return;
        if (!wanted(shown)) return;
        front = shown.node;
        frontDepth = shown.appearance.depth;
    });
    return front;
}

}  // namespace frelbix
