/*
 * Builds and rearranges the scene tree, in which a parent owns its children and a child points
 * back at it with a plain pointer. A change to the child list or to a child's own switch makes the
 * parent forget its list of active children, which the next read fills again. Activity is pushed
 * down the tree and stored, while world placement is worked out from the parents at every call, so
 * a move has nothing to update below.
 */
#include "engine/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/engine_state.h"

namespace frelbix {

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

const std::vector<std::unique_ptr<Component>>& ComponentsOf(const Node& node) {
    return node.Components();
}

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    Node& holder = parent ? *parent : Engine().world.SceneRoot();
    Node& node = *holder.children.emplace_back(new Node(std::move(name)));
    holder.ForgetActiveChildren();
    node.parent = &holder;
    node.activeInTree = holder.activeInTree;
    return &node;
}

void Attach(Node& node, std::unique_ptr<Component> component) {
    component->node = &node;
    // Taken before the move below, which leaves this pointer empty. Both lists grow at the end, so
    // they agree on the order.
    if (const Graphic* const graphic = component->AsGraphic()) node.graphics.push_back(graphic);
    Engine().world.NoteAttached(*node.components.emplace_back(std::move(component)));
}

void Node::SetActive(bool active) {
    if (parent && activeSelf != active) parent->ForgetActiveChildren();
    activeSelf = active;
    RefreshActivity();
}

const std::vector<Node*>& Node::ActiveChildren() const {
    if (areActiveChildrenKnown) return activeChildren;
    activeChildren.clear();
    for (const auto& child : children) {
        if (child->activeSelf) activeChildren.push_back(child.get());
    }
    areActiveChildrenKnown = true;
    return activeChildren;
}

void Node::RefreshActivity() {
    const bool active = activeSelf && (!parent || parent->activeInTree);
    // The nodes below were worked out from this same flag, so an unchanged result can end the
    // walk. A new one is stored before the loops because the children read it through their
    // parent.
    if (active == activeInTree) return;
    activeInTree = active;
    // By index: an enable step may add components and children.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (!active) components[i]->StopAllRoutines();
        components[i]->RefreshRunning();
    }
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->RefreshActivity();
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = parent->children;
    const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Moved out first, since erasing a slot that still owned the node would destroy it. The caller
    // must give the node a parent again.
    std::unique_ptr<Node> self = std::move(*slot);
    siblings.erase(slot);
    parent->ForgetActiveChildren();
    parent = nullptr;
    return self;
}

void Node::SetParent(Ref<Node> newParent, Keep keep) {
    Node& holder = newParent ? *newParent : Engine().world.SceneRoot();
    if (&holder == parent) return;
    for (const Node* above = &holder; above; above = above->parent) {
        if (above == this) throw std::logic_error("cannot put " + name + " below itself");
    }

    // Both are measured while the old parents still count, before Detach cuts the node off from
    // them.
    const Placement before = WorldPlacement();
    const Vec3 position = WorldPosition();
    holder.children.push_back(Detach());
    holder.ForgetActiveChildren();
    parent = &holder;
    if (keep == Keep::World) {
        const Placement above = holder.WorldPlacement();
        SetWorldPosition(position);
        // World scale 2 under a parent of scale 4 becomes a local 0.5. If the parent's scale is 0
        // on either axis, the division has no answer and the local scale stays.
        if (above.scale.x != 0 && above.scale.y != 0) localScale = before.scale / above.scale;
        rotation = before.rotation - above.rotation;
    }
    RefreshActivity();
}

Ref<Node> Node::Parent() const {
    // The two roots are not nodes of the game.
    return parent && parent->parent ? parent : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> handles;
    for (const auto& child : children) handles.emplace_back(child.get());
    return handles;
}

Ref<Node> Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        // For "Panel/Title" this compares with "Panel" and hands "Title" on to that child. Only
        // the first child that matches is followed, even if a later one has the same name.
        if (child->name != path.substr(0, slash)) continue;
        return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

Ref<Node> Node::FindDeep(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) return child.get();
        if (const Ref<Node> found = child->FindDeep(descendantName)) return found;
    }
    return nullptr;
}

std::string Node::Path() const {
    return Parent() ? parent->Path() + '/' + name : name;
}

void Node::SetSiblingIndex(std::size_t index) {
    Node* const holder = parent;
    std::unique_ptr<Node> self = Detach();
    // The index counts the siblings without this node: moving A to 1 in A, B, C gives B, A, C. A
    // larger index is cut down to the end, which SetAsLastSibling relies on.
    const auto offset = static_cast<std::ptrdiff_t>(std::min(index, holder->children.size()));
    holder->children.insert(holder->children.begin() + offset, std::move(self));
    holder->ForgetActiveChildren();
    parent = holder;
}

void Node::Destroy() {
    Engine().world.Doom(*this);
}

void Node::SurviveSceneLoads() {
    SetParent(&Engine().world.SurvivorRoot(), Keep::World);
}

Placement Node::WorldPlacement() const {
    return parent ? parent->WorldPlacement().Then(LocalPlacement()) : LocalPlacement();
}

Vec3 Node::WorldPosition() const {
    float depth = 0;
    for (const Node* node = this; node; node = node->parent) depth += node->localPosition.z;
    return {WorldPlacement().position, depth};
}

void Node::SetWorldPosition(Vec3 position) {
    SetWorldXY(Vec2(position));
    localPosition.z = position.z - parent->WorldPosition().z;
}

void Node::SetWorldXY(Vec2 xy) {
    SetLocalXY(parent->WorldPlacement().Invert(xy));
}

void Node::SetWorldAxis(int axis, float value) {
    // A tween along one axis does this in every frame: the placement above is worked out once, for the read and the
    // write, where asking for the world position and then setting it would work it out twice.
    const Placement above = parent->WorldPlacement();
    Vec2 position = above.Then(LocalPlacement()).position;
    position[axis] = value;
    SetLocalXY(above.Invert(position));
}

Vec2 Node::AnchorPoint() const {
    // Measured from the parent's pivot, which is the origin of its children. In a parent of 200 by
    // 100 with a centred pivot, anchor (1, 0.5) gives (100, 0).
    return (anchor - parent->pivot) * parent->size;
}

}  // namespace frelbix
