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

// Deeper first; of equal depths, tree order.
constexpr auto kIsBehind = [](const ShownOrder& a, const ShownOrder& b) {
    return a.depth > b.depth || (a.depth == b.depth && a.treeIndex < b.treeIndex);
};

void BackToFront(const std::vector<ShownNode>& inTreeOrder, std::vector<ShownOrder>& order,
                 std::vector<ShownNode>& backToFront) {
    order.clear();
    order.reserve(inTreeOrder.size());
    for (const ShownNode& shown : inTreeOrder) {
        order.push_back({shown.appearance.depth, static_cast<std::uint32_t>(order.size())});
    }
    std::ranges::sort(order, kIsBehind);
    backToFront.clear();
    backToFront.reserve(order.size());
    for (const ShownOrder& key : order) backToFront.push_back(inTreeOrder[key.treeIndex]);
}

}  // namespace

std::vector<ShownNode> ShownNodes(const std::function<bool(const Node&)>& among) {
    std::vector<ShownNode> inTreeOrder;
    inTreeOrder.reserve(among ? 64 : 1024);
    WalkScene([&](const ShownNode& shown) {
        if (!among || among(*shown.node)) inTreeOrder.push_back(shown);
    });

    std::vector<ShownOrder> order;
    std::vector<ShownNode> backToFront;
    BackToFront(inTreeOrder, order, backToFront);
    return backToFront;
}

// A subset keeps the order that it has among all of them, since the keys order every node alike.
const std::vector<ShownNode>& DrawnNodes::Walk() {
    inTreeOrder.clear();
    WalkScene([&](const ShownNode& shown) {
        if (!shown.node->Graphics().empty() && shown.appearance.tint.a > 0) inTreeOrder.push_back(shown);
    });
    BackToFront(inTreeOrder, order, backToFront);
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
