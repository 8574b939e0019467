#include "engine/draw/scene_walk.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/node.h"
#include "engine/scene.h"

namespace frelbix {
namespace {

const Appearance kWorld{.placement = {.scale = Vec2(kCanvasUnitsPerWorldUnit)}};

// How a node that the walk reaches shows, from how its parent shows.
Appearance Below(const Appearance& inherited, const Node& node) {
    return {inherited.placement.Then(node.LocalPlacement()), inherited.depth + node.localPosition.z,
            inherited.tint * node.tint, inherited.clip};
}

// What the node's children inherit of how it shows.
void ClipChildren(Appearance& own, const Node& node) {
    if (!node.clipsChildren) return;
    const Rect bounds = own.placement.Bounds(node.LocalRect());
    own.clip = own.clip ? own.clip->Intersection(bounds) : bounds;
}

bool IsFlat(const Node& node) {
    return node.localScale.x == 0 || node.localScale.y == 0;
}

template <class Visit>
void Walk(const Node& parent, const Appearance& inherited, Visit& visit) {
    for (Node* node : parent.ActiveChildren()) {
        if (IsFlat(*node)) continue;
        Appearance own = Below(inherited, *node);
        if (!node->Components().empty()) visit(ShownNode{node, own});
        ClipChildren(own, *node);
        if (!node->OwnedChildren().empty()) Walk(*node, own, visit);
    }
}

// In tree order.
template <class Visit>
void WalkScene(Visit visit) {
    Walk(*Scene::Root(), kWorld, visit);
    Walk(*Scene::SurvivorRoot(), kWorld, visit);
}

// A node's place in the tree: the root that it stands under, and the nodes from the one just below that root down to
// it.
struct Line {
    const Node* root = nullptr;
    std::vector<const Node*> nodes;
};

// Finds nodes' lines. The nodes looked at share a few tops, so the root of the last top is kept.
class Lines {
public:
    // False where the node stands under neither root, as a root itself does.
    bool Find(const Node& node, Line& line) {
        line.nodes.clear();
        const Node* top = &node;
        line.nodes.push_back(top);
        while (const Ref<Node> above = top->Parent()) line.nodes.push_back(top = above.Get());
        std::ranges::reverse(line.nodes);
        if (top != lastTop) {
            lastTop = top;
            lastRoot = RootAbove(*top);
        }
        line.root = lastRoot;
        return line.root != nullptr;
    }

private:
    static const Node* RootAbove(const Node& top) {
        for (const Ref<Node>& root : {Scene::Root(), Scene::SurvivorRoot()}) {
            const auto& tops = root->OwnedChildren();
            if (std::ranges::any_of(tops, [&top](const auto& child) { return child.get() == &top; })) return root.Get();
        }
        return nullptr;
    }

    const Node* lastTop = nullptr;
    const Node* lastRoot = nullptr;
};

// How the walk shows the last node of the line; none where the walk does not reach it.
std::optional<Appearance> ShownAlong(const Line& line) {
    Appearance own = kWorld;
    for (std::size_t i = 0; i < line.nodes.size(); ++i) {
        const Node& node = *line.nodes[i];
        if (!node.IsActive() || IsFlat(node)) return std::nullopt;
        if (i > 0) ClipChildren(own, *line.nodes[i - 1]);
        own = Below(own, node);
    }
    return own;
}

std::size_t PlaceAmongSiblings(const Node& parent, const Node* child) {
    const auto& siblings = parent.OwnedChildren();
    return static_cast<std::size_t>(
        std::ranges::find_if(siblings, [child](const auto& sibling) { return sibling.get() == child; }) -
        siblings.begin());
}

// Whether the walk comes to the first line's node after the second's: the scene's root before the survivors', and
// each node before its children and after its earlier siblings and theirs.
bool IsLaterInWalk(const Line& a, const Line& b) {
    if (a.root != b.root) return a.root == Scene::SurvivorRoot().Get();
    const auto [inA, inB] = std::ranges::mismatch(a.nodes, b.nodes);
    if (inA == a.nodes.end() || inB == b.nodes.end()) return a.nodes.size() > b.nodes.size();
    const Node& parent = inA == a.nodes.begin() ? *a.root : **(inA - 1);
    return PlaceAmongSiblings(parent, *inA) > PlaceAmongSiblings(parent, *inB);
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

// The walk takes the first of those of least depth and then each one after it of that depth, so the last of them wins.
Node* FrontMostOf(std::span<Node* const> candidates, const std::function<bool(const ShownNode&)>& wanted) {
    Node* front = nullptr;
    float frontDepth = 0;
    Lines lines;
    Line frontLine, line;
    for (Node* const node : candidates) {
        if (!node || node->Components().empty() || !lines.Find(*node, line)) continue;
        const std::optional<Appearance> shown = ShownAlong(line);
        if (!shown) continue;
        if (front && (shown->depth > frontDepth || (shown->depth == frontDepth && !IsLaterInWalk(line, frontLine)))) {
            continue;
        }
        if (!wanted(ShownNode{node, *shown})) continue;
        front = node;
        frontDepth = shown->depth;
        std::swap(frontLine, line);
    }
    return front;
}

}  // namespace frelbix
