// A scene object: a named place in the tree that carries components. Board objects are measured in world units;
// below a canvas node (see CreateCanvas) everything is in canvas units, 100 to a world unit.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "platform/color.h"
#include "platform/geometry.h"

namespace frelbix {

class Component;
class Graphic;
class Node;

// From component.h, which this header does not need.
template <class T>
T* FirstOf(const std::vector<std::unique_ptr<Component>>& components);
template <class T, class... Args>
Ref<T> AddTo(Node& node, Args&&... args);

inline constexpr float kCanvasUnitsPerWorldUnit = 100;

class Node final : public Object {
public:
    // Without a parent the node stands at the top of the current scene.
    static Ref<Node> Create(std::string name, Ref<Node> parent = nullptr);
    ~Node() override;

    std::string name;

    // Depths (z) add up down the tree, unscaled; lower is in front, and equal depths draw in tree order.
    Vec3 localPosition{0};
    Vec2 localScale{1};
    float rotation = 0;  // degrees, counter-clockwise
    Color tint;          // multiplies everything drawn here and below

    // The rectangle of a widget. The pivot is the point of it, from (0, 0) to (1, 1), that lies at the node's position.
    Vec2 size{0};
    Vec2 pivot{0.5f};
    Vec2 anchor{0.5f};  // the point of the parent's rectangle that the anchored position is measured from
    bool clipsChildren = false;

    // Activity. Switching runs the enable or disable step of every component that it affects.
    void SetActive(bool active);
    bool IsActive() const { return activeSelf; }
    bool IsActiveInTree() const { return activeInTree; }

    // The tree.
    enum class Keep { Local, World };
    void SetParent(Ref<Node> newParent, Keep keep = Keep::Local);
    Ref<Node> Parent() const;
    Ref<Node> AddChild(std::string childName) { return Create(std::move(childName), this); }
    std::vector<Ref<Node>> Children() const;
    const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return children; }
    // Those whose own switch is on, in order. A walk over what shows takes these: a pool's idle objects, more than half
    // of a level's nodes, are then not looked at, and looking at each cost a walk a miss of the cache.
    const std::vector<Node*>& ActiveChildren() const;
    // The descendant at a path of names such as "Panel/Title", or none.
    Ref<Node> Find(std::string_view path) const;
    // The first descendant of that name at any depth, or none.
    Ref<Node> FindDeep(std::string_view descendantName) const;
    std::string Path() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

    // Takes effect at the end of the frame.
    void Destroy();
    // Moves the node out of the scene, so that it lives, with its routines, until the program ends.
    void SurviveSceneLoads();

    // Space.
    void SetLocalXY(Vec2 xy) { localPosition = {xy, localPosition.z}; }
    Placement LocalPlacement() const { return {Vec2(localPosition), localScale, rotation}; }
    Placement WorldPlacement() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    void SetWorldXY(Vec2 xy);
    // Moves the node along one world axis (0 for x, 1 for y) and keeps it where it is on the other.
    void SetWorldAxis(int axis, float value);
    Rect LocalRect() const { return {-pivot * size, (Vec2(1) - pivot) * size}; }
    Vec2 AnchoredPosition() const { return Vec2(localPosition) - AnchorPoint(); }
    void SetAnchoredPosition(Vec2 position) { SetLocalXY(AnchorPoint() + position); }

    // Components. Outside Assemble (scene.h), Add runs the creation step at once.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        return AddTo<T>(*this, std::forward<Args>(args)...);
    }

    template <class T>
    Ref<T> Get() const {
        return FirstOf<T>(components);
    }

    // Every T here and below, active or not, in tree order.
    template <class T>
    std::vector<Ref<T>> GetAllInTree() const {
        std::vector<Ref<T>> found;
        CollectInTree(found);
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    // Those of them that draw, in the same order. The draw list is built from these every frame: asking each of the
    // others whether it draws cost the walk a miss of the cache apiece.
    const std::vector<const Graphic*>& Graphics() const { return graphics; }

private:
    friend class World;
    friend void Attach(Node& node, std::unique_ptr<Component> component);

    explicit Node(std::string name);
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void ForgetActiveChildren() { areActiveChildrenKnown = false; }
    Vec2 AnchorPoint() const;

    template <class T>
    void CollectInTree(std::vector<Ref<T>>& found) const {
        if (const Ref<T> own = Get<T>()) found.push_back(own);
        for (const auto& child : children) child->CollectInTree(found);
    }

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<const Graphic*> graphics;
    bool activeSelf = true;
    bool activeInTree = true;
    // Made again on the first look after a child comes, goes, moves or is switched.
    mutable std::vector<Node*> activeChildren;
    mutable bool areActiveChildrenKnown = false;
};

}  // namespace frelbix
