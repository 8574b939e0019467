/*
 * Lends out nodes built from templates and takes them back for reuse. A shelf per template name
 * queues the resting items: Spawn takes from the front, or has Make build one when none is left,
 * and Despawn adds at the back. Items live in a deque that only grows at its end, and shelves in a
 * map, so the plain pointers between them stay valid.
 */
#include "engine/pool.h"

#include <stdexcept>

#include "engine/animation/effect_library.h"
#include "engine/engine_state.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/timer.h"

namespace frelbix {

Pool& Pool::Named(std::string_view name) {
    auto& pools = Engine().pools;
    // An entry can outlast its pool; its handle then tests as none, and a new pool replaces it.
    if (const auto found = pools.find(name); found != pools.end() && found->second) return *found->second;
    return *(pools[std::string(name)] = Node::Create(std::string(name) + "Pool")->Add<Pool>());
}

void Pool::Register(std::string templateName, Template build) {
    templates[std::move(templateName)] = std::move(build);
}

Ref<Node> Pool::Spawn(std::string_view templateName, Ref<Node> parent) {
    auto found = shelves.find(templateName);
    if (found == shelves.end()) found = shelves.try_emplace(std::string(templateName)).first;
    std::deque<Item*>& shelf = found->second;
    // A resting object dies with the parent that it was left under.
    while (!shelf.empty() && !shelf.front()->object) shelf.pop_front();
    if (shelf.empty()) shelf.push_back(&Make(templateName, shelf));

    Item& item = *shelf.front();
    shelf.pop_front();
    item.isOut = true;
    // Marks this loan for DespawnAfter. A timer set during life 3 finds life 4 if the object was
    // returned and taken again, and leaves it alone.
    ++item.life;

    Node& object = *item.object;
    // Off while it is moved and reset, so that the switch at the end is a real change and the
    // enable steps see the restored transform.
    object.SetActive(false);
    object.SetParent(parent ? parent : node);
    object.localPosition = item.position;
    object.localScale = item.scale;
    object.rotation = item.rotation;
    object.tint = item.tint;
    object.SetActive(true);
    return item.object;
}

Ref<Node> Pool::SpawnFor(float seconds, std::string_view templateName, Vec3 localPosition) {
    const Ref<Node> effect = Spawn(templateName);
    // Spawn has already switched the effect on, so its enable steps ran at the template's
    // position, not at this one.
    effect->localPosition = localPosition;
    DespawnAfter(seconds, effect);
    return effect;
}

Pool::Item& Pool::Make(std::string_view templateName, std::deque<Item*>& shelf) {
    const auto registered = templates.find(templateName);
    if (registered == templates.end() && !Effects::Exists(templateName)) {
        throw std::invalid_argument(node->name + " has no template named \"" + std::string(templateName) + '"');
    }

    const Ref<Node> object = node->AddChild(std::string(templateName));
    // Off before the template is built, so the new components wait for Spawn to enable them.
    object->SetActive(false);
    Assemble(
        [&] { registered != templates.end() ? registered->second(object) : Effects::Build(templateName, object); });

    // Read after the build, so that whatever transform and tint the template set is what later
    // spawns restore.
    items.push_back({object, &shelf, object->localPosition, object->localScale, object->rotation, object->tint});
    return *(itemByObject[object.Get()] = &items.back());
}

void Pool::Despawn(Ref<Node> object) {
    Item* const item = ItemOf(object);
    // A second return would put the item on its shelf twice, and two callers could then get the
    // same object.
    if (!item || !item->isOut) return;
    item->isOut = false;
    item->shelf->push_back(item);
    object->SetActive(false);
}

void Pool::DespawnAfter(float seconds, Ref<Node> object) {
    const Item* const item = ItemOf(object);
    if (!item) return;
    Timer::After(seconds, [this, item, life = item->life] {
        if (item->life == life) Despawn(item->object);
    });
}

bool Pool::IsSpawned(Ref<Node> object) const {
    const Item* const item = ItemOf(object);
    return item && item->isOut;
}

std::vector<Ref<Node>> Pool::Spawned() const {
    std::vector<Ref<Node>> out;
    for (const Item& item : items) {
        if (item.isOut && item.object) out.push_back(item.object);
    }
    return out;
}

Pool::Item* Pool::ItemOf(Ref<Node> object) const {
    const auto found = itemByObject.find(object.Get());
    // The address may since have gone to another node.
    return found != itemByObject.end() && found->second->object ? found->second : nullptr;
}

}  // namespace frelbix
