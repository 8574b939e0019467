/*
 * Assembles the nodes and components of a board block and registers the two selectable kinds with
 * the block pool. BuildBlockTemplate does the shared work and returns the HexaObject, so that
 * other builders can rewire its fields or add to its root. The views made from effects start
 * switched off, while the resting and layer sprites are not hidden here.
 */
#include "scenes/templates/block_template.h"

#include "board/block_selectors.h"
#include "board/hexa_object_move_controller.h"
#include "core/pools.h"
#include "engine/animation/effect_library.h"
#include "engine/draw/sprite.h"
#include "engine/node.h"
#include "engine/pick.h"

namespace frelbix {
namespace {

// The whole cell, so that no press falls between two blocks.
constexpr float kPickRadius = 0.545f;
constexpr Vec3 kLayerPlace{0, 0, -3};

// The effect must hold a node named "Face", at any depth, with a Sprite on it.
Ref<Sprite> FaceOf(Ref<Node> view) {
    return view->FindDeep("Face")->Get<Sprite>();
}

// One function per selector type, in the plain form that Register is given. The selector is added
// once the block is complete.
template <class Selector>
void BuildSelectableBlock(Ref<Node> root) {
    BuildBlockTemplate(root);
    root->Add<Selector>();
}

}  // namespace

Ref<Node> AddHiddenView(std::string_view effect, Ref<Node> block) {
    const Ref<Node> view = Effects::Create(effect, block);
    view->SetActive(false);
    return view;
}

Ref<HexaObject> BuildBlockTemplate(Ref<Node> root, Picture picture) {
    root->Add<HexaObjectAttribute>();
    root->Add<HexaObjectMoveController>();
    root->Add<PickShape>(PickShape::RegularPolygon(kSideCount, kPickRadius));

    const Ref<HexaObject> block = root->Add<HexaObject>();
    block->IdleObj = AddSprite(root, "Idle")->node;
    block->DropAnimationObj = AddHiddenView("BlockLanding", root);
    block->objImg = FaceOf(block->DropAnimationObj);
    block->ReadyAnimationObj = AddHiddenView("BlockReady", root);
    block->readyObjImg = FaceOf(block->ReadyAnimationObj);
    block->ReaduParticleObj = block->ReadyAnimationObj->Find("Sparks");
    block->BubbleDropObj = AddHiddenView("BubbleLanding", root);
    block->BubbleBlockImg = FaceOf(block->BubbleDropObj);
    block->LayerImg = AddSprite(root, "Layer", {}, kLayerPlace);
    block->LayerObject = block->LayerImg->node;
    // Comes last because it works on the views wired above.
    block->ShowPicture(picture);
    return block;
}

void RegisterBlockTemplates() {
    BlockPool().Register("Normal_Block", BuildSelectableBlock<NormalBlockSelector>);
    BlockPool().Register("Special_Block", BuildSelectableBlock<SpecialBlockSelector>);
}

}  // namespace frelbix
