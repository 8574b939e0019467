/*
 * Keeps a block's picture, depth and tile effects in step with its kind, colour and layer. A block
 * switches between resting, dropping and ready views, and most changes here show one of them and
 * hide others. InitBlock brings back the resting state after a block was marked for deletion.
 * Effects such as marks and hints belong to the tile under the block, which is looked up by the
 * block's cell on each use and may be absent, so every use checks for it.
 */
#include "board/hexa_object.h"

#include "board/block_selectors.h"
#include "board/create_manager.h"
#include "board/hexa_object_move_controller.h"
#include "board/object_utils.h"
#include "board/tile_object.h"
#include "board/views.h"
#include "core/image_manager.h"
#include "engine/draw/text.h"
#include "engine/node.h"
#include "obstacles/pocket_block.h"
#include "obstacles/random_box_block.h"
#include "obstacles/top_spin_block.h"
#include "turn/hint_manager.h"

namespace frelbix {
namespace {

// Lower depths lie in front. Grass on the last half-row, 16, rests at -1.6, so a marked block at
// -12 is ahead of all resting ones, and a tutorial block is ahead of both.
constexpr float kMarkedDepth = -12;
constexpr float kTutorialDepth = -1100;

// Grass reaches over its cell, so the lower rows are drawn in front.
float RestingDepth(const HexaObject& block) {
    return block.IsGrass() ? static_cast<float>(-block.Cell().y) / 10 : 0;
}

Picture PictureOf(ObstacleLayerType layer) {
    const ImageManager& images = *ImageManager::Instance();
    if (IsRope(layer)) return images.tickImage[layer == ObstacleLayerType::Tick_1 ? 0 : 1];
    // Slime levels count from 1 and the pictures from 0.
    if (IsSlime(layer)) return images.packImage[SlimeLevel(layer) - 1];
    return layer == ObstacleLayerType::Bubble ? images.bubbleImage[0] : Picture();
}

// Of the two blocks to be swapped, the one that lacks the hint's colour stands where that colour is going.
bool IsInHintedGroup(Ref<HexaObject> block, const HintList& hint) {
    const bool isSwapped = block == hint.moveBlock || block == hint.targetBlock;
    return Contains(hint.hintAbleList, block) || (isSwapped && block->Color() != hint.color);
}

}  // namespace

void HexaObject::OnCreate() {
    hexaObjectAttribute = Get<HexaObjectAttribute>();
    hexaObjectMoveController = Get<HexaObjectMoveController>();
}

// Only a pocket ball is asked for its component, and one that has none does not count as asleep.
bool HexaObject::IsSleepingPocketBall() const {
    const Ref<Pocket_Block> ball = Obstacle() == ObstacleType::PocketBall ? Get<Pocket_Block>() : nullptr;
    return ball && !ball->isActive;
}

Ref<TileObject> HexaObject::Tile() const {
    return TileAt(Cell());
}

// A top that is spinning rests in its second view; everything else, including a top in another
// state, rests in IdleObj.
Ref<Node> HexaObject::RestingView() const {
    const Ref<TopSpinBlock> top = Obstacle() == ObstacleType::TopSpin ? Get<TopSpinBlock>() : nullptr;
    return top && top->nowState == TopSpinBlock::kSpinning ? top->SencondIdle : IdleObj;
}

// All four views get the picture, hidden ones too, so that the block looks the same when another
// of them is shown.
void HexaObject::ShowPicture(Picture picture) {
    for (const Ref<Sprite>& view : {IdleObj->Get<Sprite>(), objImg, readyObjImg, BubbleBlockImg}) {
        SetViewPicture(view, picture);
    }
}

void HexaObject::RefreshLayerView() {
    ShowView(LayerObject, HasPeelableLayer());
    SetViewPicture(LayerImg, PictureOf(Layer()));
}

void HexaObject::InitBlock() {
    SetActive(true);
    ShowView(ReadyAnimationObj, false);
    // This has to follow SetActive(true), which shows the layer object even for a block without a
    // layer; here it is hidden again if there is nothing to peel.
    RefreshLayerView();
    node->localPosition.z = RestingDepth(*this);

    isDeleting = false;
    isDeleteColorTile = false;
    deletColorType = Color();
    if (const Ref<TileObject> tile = Tile()) {
        // Takes back what SetDeleteBlock switched on at the tile.
        tile->SpecialEffectObj->SetActive(false);
        tile->InittDeleteTile();
    }
}

void HexaObject::SetActive(bool isActive) {
    ShowView(RestingView(), isActive);
    ShowView(LayerObject, isActive);
    // The drop views are hidden in both cases: an active block comes back in its resting view,
    // never in the middle of a fall.
    ShowView(DropAnimationObj, false);
    ShowView(BubbleDropObj, false);
}

void HexaObject::StartWildAni(bool isEffect) {
    // These two kinds keep the views they have and get no ready animation.
    if (Obstacle() == ObstacleType::TopSpin || Obstacle() == ObstacleType::Cushion) return;
    for (const Ref<Node>& view : {IdleObj, DropAnimationObj, BubbleDropObj}) ShowView(view, false);
    ShowView(ReadyAnimationObj, true);
    ShowView(ReaduParticleObj, isEffect);
}

void HexaObject::ChangeColor(ColorType color) {
    // Which of these components a block has depends on its kind, so each is tried and the absent
    // ones are passed over.
    if (const auto plain = Get<NormalBlockSelector>()) plain->SetColor(color);
    if (const auto special = Get<SpecialBlockSelector>()) special->SetTypeAndColor(Type(), color);
    if (const auto ball = Get<Pocket_Block>()) ball->SetColor(color);
    if (const auto box = Get<RandomBox_Block>()) box->SetColor(color);
    // Read back only after the setters have run, as Color() would otherwise still give the old
    // colour.
    deletColorType = Color();
}

void HexaObject::SetDeleteBlock() {
    // A sleeping pocket ball is spared only while it has no layer; a layered one is marked like
    // any other block.
    const bool isSpared = IsPogoStick(Obstacle()) || Obstacle() == ObstacleType::BubbleFish_Sleep ||
                          (IsSleepingPocketBall() && IsUnlayered());
    if (isSpared) return;
    node->localPosition.z = kMarkedDepth;
    if (const Ref<TileObject> tile = Tile()) {
        tile->SpecialEffectObj->SetActive(true);
        tile->SetDeleteTile();
    }
}

void HexaObject::ShowHintMotion() {
    if (const Ref<TileObject> tile = Tile()) tile->HintObjectSetActive(true, HintArroundCheck());
}

void HexaObject::StopHintMotion() {
    node->localPosition = ObjectUtils::GetRestPos(Cell());
    if (const Ref<TileObject> tile = Tile()) tile->HintObjectSetActive(false);
}

std::array<bool, kSideCount> HexaObject::HintArroundCheck() const {
    // Without a current hint the loop does not run and this starting value is the answer.
    std::array<bool, kSideCount> isOuter = TileObject::kAllSides;
    const std::optional<HintList>& hint = HintManager::Instance()->nowHintList;
    for (int side = 0; hint && side < kSideCount; ++side) {
        const auto cell = ObjectUtils::GetPositionType(Cell(), kSideDirections[side]);
        const Ref<HexaObject> neighbour = cell ? BlockAt(*cell) : nullptr;
        // A side is outer unless a block of the same hint lies behind it. With two hinted blocks,
        // one directly above the other, the upper one loses side 3 and the lower one side 0, so
        // the outline runs around the pair.
        isOuter[side] = !neighbour || !IsInHintedGroup(neighbour, *hint);
    }
    return isOuter;
}

void HexaObject::ItemMoveCheck() {
    // A pocket ball that cannot be removed yet gets no mark. ItemMoveChecInit needs no such test,
    // since it only switches the mark off.
    if (Obstacle() == ObstacleType::PocketBall && !Attr().isRemoveAble) return;
    if (const Ref<TileObject> tile = Tile()) tile->SpecialEffectObj->SetActive(true);
}

void HexaObject::ItemMoveChecInit() {
    if (const Ref<TileObject> tile = Tile()) tile->SpecialEffectObj->SetActive(false);
}

void HexaObject::SetTutorialBlock() {
    node->localPosition.z = kTutorialDepth;
}

void HexaObject::SetTutorialBlockInit() {
    // The depth is worked out anew rather than remembered, so grass returns to the depth of its
    // present row.
    node->localPosition.z = RestingDepth(*this);
}

// The differences are squared, so the two points may be given in either order: (3, 4) and (0, 0)
// are 5 apart both ways.
double HexaObject::CalculateDistanceDestination(float x1, float y1, float x2, float y2) {
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace frelbix
