/*
 * Builds node trees from the recipes in the engine's effect catalog, and answers questions about
 * what the catalog holds. Build looks up the recipe, dresses the given node and its new children
 * recursively, and then adds the Animator if there are clips.
 */
#include "engine/animation/effect_library.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/animation/burst.h"
#include "engine/animation/effect_recipe.h"
#include "engine/draw/sprite.h"
#include "engine/engine_state.h"
#include "engine/node.h"

namespace frelbix::Effects {
namespace {

// What the recipe leaves out keeps the node's present value, so an effect can be built on a node
// that the caller has already placed.
void BuildNode(const NodeRecipe& recipe, Node& node) {
    if (!recipe.active) node.SetActive(false);
    node.localPosition = recipe.position.value_or(node.localPosition);
    node.localScale = recipe.scale.value_or(node.localScale);
    node.rotation = recipe.rotation.value_or(node.rotation);
    node.tint = recipe.tint.value_or(node.tint);
    if (recipe.picture) node.Add<Sprite>(*recipe.picture)->additive = recipe.additive;
    if (recipe.burst) node.Add<Burst>(recipe.burst);
    for (const NodeRecipe& child : recipe.children) BuildNode(child, *node.AddChild(child.name));
}

}  // namespace

// The lookup also parses the effect, so a malformed one throws here instead of giving false.
bool Exists(std::string_view name) {
    return Engine().effects.Find(name) != nullptr;
}

std::vector<std::string> Names() {
    return Engine().effects.Names();
}

std::vector<std::string> Faults() {
    std::vector<std::string> faults;
    for (const std::string& name : Names()) {
        try {
            // Called only for what it throws; the recipe stays in the catalog for later use.
            Engine().effects.Find(name);
        } catch (const std::exception& error) {
            faults.emplace_back(error.what());
        }
    }
    return faults;
}

void Build(std::string_view name, Ref<Node> root) {
    const EffectRecipe* const recipe = Engine().effects.Find(name);
    if (!recipe) throw std::invalid_argument("there is no effect named \"" + std::string(name) + '"');
    BuildNode(recipe->root, *root);
    // Added after the children, because a clip that starts looks up its nodes by path in the
    // finished tree.
    if (recipe->clips) root->Add<Animator>(recipe->clips);
}

Ref<Node> Create(std::string_view name, Ref<Node> parent) {
    const Ref<Node> root = Node::Create(std::string(name), parent);
    Build(name, root);
    return root;
}

}  // namespace frelbix::Effects
