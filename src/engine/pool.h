// Reusable objects, taken by template name. Pooled is not destroyed: an object that was given back is only switched
// off. It stays where it was, readable and callable, and its components keep their fields into their next life.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/component.h"
#include "platform/color.h"
#include "platform/geometry.h"

namespace frelbix {

class Pool : public Component {
public:
    // Fills a fresh node with the template's children and components.
    using Template = std::function<void(Ref<Node>)>;

    // The scene's pool of that name. It is made on first use, at the world's origin; spawned objects are children of
    // its node unless they are given another parent.
    static Pool& Named(std::string_view name);

    // A name that nobody registered is looked up among the effects (animation/effect_library.h).
    void Register(std::string templateName, Template build);

    // Restores the template's transform, tint and parent, and switches the object on, which restarts its animation.
    // The object that has rested longest is taken first. Throws if there is no such template.
    Ref<Node> Spawn(std::string_view templateName, Ref<Node> parent = nullptr);
    // An effect that shows at a local position and gives itself back.
    Ref<Node> SpawnFor(float seconds, std::string_view templateName, Vec3 localPosition);

    // Harmless for an object that is not out. Pooled children stay out.
    void Despawn(Ref<Node> object);
    // Does nothing if the object was given back in the meantime, even if it is out again by then.
    void DespawnAfter(float seconds, Ref<Node> object);

    bool IsSpawned(Ref<Node> object) const;
    // Every object that is out, in the order they were first made.
    std::vector<Ref<Node>> Spawned() const;

private:
    struct Item {
        Ref<Node> object;
        std::deque<Item*>* shelf;
        Vec3 position;
        Vec2 scale;
        float rotation;
        Color tint;
        bool isOut = false;
        int life = 0;
    };

    Item& Make(std::string_view templateName, std::deque<Item*>& shelf);
    Item* ItemOf(Ref<Node> object) const;

    std::map<std::string, Template, std::less<>> templates;
    std::map<std::string, std::deque<Item*>, std::less<>> shelves;
    std::deque<Item> items;
    std::unordered_map<const Node*, Item*> itemByObject;
};

}  // namespace frelbix
