/*
 * Builds each obstacle and warp hole from code and registers the builders with their pools. Most
 * builders start with BuildBlockTemplate, then add the obstacle's own component and point its
 * fields at extra views. Those views are mostly made hidden, for the component to switch on later.
 * The order of creation also sets the order of the children under the root, which some builders
 * rely on or correct.
 */
#include "scenes/templates/obstacle_templates.h"

#include "core/pools.h"
#include "engine/animation/animator.h"
#include "engine/animation/effect_library.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "engine/node.h"
#include "obstacles/bomb_block.h"
#include "obstacles/bubble_fish_block.h"
#include "obstacles/cushion_block.h"
#include "obstacles/jandi_block.h"
#include "obstacles/lego_block.h"
#include "obstacles/pierot_block.h"
#include "obstacles/pocket_block.h"
#include "obstacles/pogo_end_block.h"
#include "obstacles/pogo_start_block.h"
#include "obstacles/random_box_block.h"
#include "obstacles/top_spin_block.h"
#include "obstacles/warp_hole.h"
#include "scenes/templates/block_template.h"

namespace frelbix {
namespace {

// Measured in canvas units, like the outline below; the scale of the number's node brings both
// down to world size.
constexpr float kNumberSize = 30;
constexpr float kNumberOutline = 4;
// In front of the ball, and behind a rope or slime on it.
constexpr float kNumberDepth = -1;

// Expects a "Body" node with a Sprite inside the look, so an effect used with this must keep that
// name.
Ref<Sprite> BodyOf(Ref<Node> look) {
    return look->Find("Body")->Get<Sprite>();
}

void BuildLego(Ref<Node> root) {
    BuildBlockTemplate(root);
    root->Add<Lego_Block>();
}

void BuildCushion(Ref<Node> root) {
    BuildBlockTemplate(root, "obstacle/cushion");
    root->Add<Cushion_Block>();
}

void BuildRandomBox(Ref<Node> root) {
    BuildBlockTemplate(root, "obstacle/random_box@grey");
    root->Add<RandomBox_Block>();
}

// The bear has no rules of its own: it goes with the last of its slime.
void BuildSlimeBear(Ref<Node> root) {
    BuildBlockTemplate(root, "obstacle/slime_bear");
}

void BuildBomb(Ref<Node> root) {
    const Ref<HexaObject> block = BuildBlockTemplate(root, "obstacle/bomb_4@grey");
    // The clips play on a node of their own, so that a landing, which hides the resting view, does not restart them.
    const Ref<Node> rig = root->AddChild("Rig");
    // The resting view was the first child of the block. The rig that takes it in is created after
    // all the other views, so it has to be moved to the front to hold that place.
    rig->SetAsFirstSibling();
    // Moving the node leaves block->IdleObj pointing at it, so the block can still show and hide
    // it. The move and the new name come before Effects::Build, which thus finds the rig with its
    // Body in place.
    block->IdleObj->SetParent(rig);
    block->IdleObj->name = "Body";
    Effects::Build("BombClips", rig);
    // The Animator is looked up on the rig, so this has to follow the building of the clips there.
    root->Add<Bomb_Block>()->bombAnimation = rig->Get<Animator>();
}

void BuildTop(Ref<Node> root) {
    BuildBlockTemplate(root, "obstacle/top_still");
    const Ref<TopSpinBlock> top = root->Add<TopSpinBlock>();
    top->SencondIdle = AddHiddenView("TopSpinning", root);
    // Points into the spinning view, not at the resting picture that the template made.
    top->idleImage = BodyOf(top->SencondIdle);
}

void BuildPocketBall(Ref<Node> root) {
    BuildBlockTemplate(root);
    const Ref<Pocket_Block> ball = root->Add<Pocket_Block>();
    ball->IdleEffect = AddHiddenView("PocketBallTwinkle", root);

    const Ref<Node> number = root->AddChild("Number");
    number->localPosition.z = kNumberDepth;
    // Text is laid out in canvas units and the board in world units. If 100 canvas units made one
    // world unit, the size of 30 would come out as 0.3.
    number->localScale = Vec2(1 / kCanvasUnitsPerWorldUnit);
    ball->indexText = number->Add<Text>("", kNumberSize);
    ball->indexText->outlineWidth = kNumberOutline;
    ball->indexText->outlineColor = kWhite;
}

void BuildJack(Ref<Node> root) {
    // The right side of an assignment is evaluated first, so the JackPeeking view is created ahead
    // of the block's own views and precedes them among the children. Just the one field is
    // replaced: the BlockReady view stays as a hidden child, and readyObjImg and ReaduParticleObj
    // still point into it.
    BuildBlockTemplate(root, "obstacle/jack_closed")->ReadyAnimationObj = AddHiddenView("JackPeeking", root);
    root->Add<PierotBlock>();
}

void BuildGrass(Ref<Node> root) {
    // Created before the block's views, so that it comes ahead of them among the children.
    const Ref<Sprite> layers = AddSprite(root, "Grass");
    // The dew is a child of the resting view and so disappears whenever that is switched off.
    Effects::Create("GrassDew", BuildBlockTemplate(root)->IdleObj);
    const Ref<Jandi_Block> grass = root->Add<Jandi_Block>();
    grass->spriteRenderer = layers;
    grass->BunnyIdleObject = AddHiddenView("BunnySitting", root);
}

// The fish, the stick and its flag switch their looks themselves. Their resting view, which every hit shows again,
// therefore stays blank.
void BuildBubbleFish(Ref<Node> root) {
    BuildBlockTemplate(root);
    const Ref<BubbleFish_Block> fish = root->Add<BubbleFish_Block>();
    // The one look of the fish that is not hidden at the start. Its Sprite sits on the effect's
    // own node, not on a "Body" below it.
    fish->spriteRenderer = Effects::Create("FishSwimming", root)->Get<Sprite>();
    fish->ShootObject = AddHiddenView("FishShooting", root);
    fish->SleepObject = AddHiddenView("FishSleeping", root);
}

// All five looks start hidden and the resting view has no picture, so the stick shows nothing
// until one of them is switched on.
void BuildPogoStick(Ref<Node> root) {
    BuildBlockTemplate(root);
    const Ref<PogoStart_Block> stick = root->Add<PogoStart_Block>();
    stick->StartObject = AddHiddenView("PogoEntrance", root);
    stick->IdleObject = AddHiddenView("PogoWaiting", root);
    stick->MoveObject1 = AddHiddenView("PogoTakeOff", root);
    stick->MoveObject2 = AddHiddenView("PogoInFlight", root);
    stick->MoveObject3 = AddHiddenView("PogoLanded", root);
}

void BuildPogoFlag(Ref<Node> root) {
    BuildBlockTemplate(root);
    const Ref<PogoEnd_Block> flag = root->Add<PogoEnd_Block>();
    flag->IdleObject = AddHiddenView("PogoFlag", root);
    flag->SuccessEffect = AddHiddenView("PogoFlagCheering", root);
}

// A warp hole is no block: without BuildBlockTemplate it has no HexaObject, mover or pick shape.
// Both looks are created without being hidden here. Any type used as Hole must have the four
// fields under these names.
template <class Hole>
void BuildWarpHole(Ref<Node> root) {
    const Ref<Hole> hole = root->Add<Hole>();
    hole->idleObject = Effects::Create("WarpResting", root);
    hole->EffectObject = Effects::Create("WarpPassing", root);
    hole->idleImage1 = BodyOf(hole->idleObject);
    hole->warpHoleImage1 = BodyOf(hole->EffectObject);
}

}  // namespace

// The keys are the names the pools know these templates by, and they often differ from the
// builder's name: "PackBlock" is the slime bear. Keep their spelling, "LegoBlcok" included, unless
// everything that asks for them changes too.
void RegisterObstacleTemplates() {
    Pool& blocks = BlockPool();
    blocks.Register("LegoBlcok", BuildLego);
    blocks.Register("Cushion", BuildCushion);
    blocks.Register("RandomBox_Block", BuildRandomBox);
    blocks.Register("PackBlock", BuildSlimeBear);
    blocks.Register("Bomb_Block", BuildBomb);
    blocks.Register("TopSpinBlock", BuildTop);
    blocks.Register("Poketball_Block", BuildPocketBall);
    blocks.Register("JackBlock", BuildJack);
    blocks.Register("JandiBlock", BuildGrass);
    blocks.Register("BubbleFishBlock", BuildBubbleFish);
    blocks.Register("PogoStart", BuildPogoStick);
    blocks.Register("PogoEnd", BuildPogoFlag);

    // The warp holes go to the pool that also holds the board's tiles, not to the one for blocks.
    GameUIPool().Register("WarpHole_1", BuildWarpHole<WarpHole_1>);
    GameUIPool().Register("WarpHole_2", BuildWarpHole<WarpHole_2>);
}

}  // namespace frelbix
