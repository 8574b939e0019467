/*
 * Drives a falling block in fixed steps from one cell to the next. A leg first files the block at
 * its target cell and sets TargetPos, and RunDrop then moves the node there with growing speed. At
 * the target, Arrive looks for another leg, so a long fall runs on without losing speed. When
 * there is none, the next step calls Land, which reports the cell to MatchManager and plays the
 * landing view. A block that is neither Moving nor in a fall rests until SetStateType wakes it.
 */
#include "board/hexa_object_move_controller.h"

#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/object_utils.h"
#include "board/tile_object.h"
#include "board/views.h"
#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "engine/animation/animator.h"
#include "engine/game_time.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/timer.h"
#include "engine/tween.h"
#include "match/match_manager.h"
#include "obstacles/warp_hole.h"

namespace frelbix {
namespace {

using enum PositionType;

constexpr float kLeastFall = 0.001f;
// Only the proportions count: a slide goes sideways first, and so clears the corner of the block below.
constexpr Vec2 kStraightHeading{0.04f, 0.1f};
constexpr Vec2 kDiagonalHeading{0.04f, 0.02f};

constexpr float kWarpExitDrop = 0.4f;
constexpr float kEntryScale = 0.1f;
constexpr float kWarpGrowSeconds = 0.32f;
constexpr float kRefillGrowSeconds = 0.14f;
constexpr float kLandingSeconds = 0.167f;
constexpr float kBubbleLandingSeconds = 1.083f;

// A cell without a tile is never free, since IsOpenBetween wants a tile on both sides and no fence
// between them.
bool IsFree(DataPos from, DataPos to) {
    return !BlockAt(to) && ObjectUtils::IsOpenBetween(from, to);
}

// None unless the cell is a drop point.
Ref<TileObject> DropPointTile(DataPos cell) {
    return CreateManager::Instance()->CheckAddMakinBlockPosition(cell) ? TileAt(cell) : nullptr;
}

float Towards(float from, float to, float amount) {
    return from == to ? 0 : std::copysign(amount, to - from);
}

void GrowIn(Ref<Node> view, float seconds) {
    // Tweens left on the view go first, or one of them could fight the new one over the scale.
    Tween::KillAll(view);
    view->localScale = Vec2(kEntryScale);
    Tween::Scale(view, 1, seconds);
}

// The bubble's own view wobbles the block and its bubble together.
void ShowInBubble(HexaObject& block) {
    if (!block.BubbleDropObj || block.BubbleDropObj->IsActive()) return;
    block.SetActive(false);
    block.BubbleDropObj->SetActive(true);
    SetViewPicture(block.BubbleBlockImg, block.objImg->picture);
}

// Whatever has hidden the landing view in the meantime has also decided what shows instead.
void RestAfter(float seconds, Ref<HexaObject> block, Ref<Node> landingView) {
    Timer::After(seconds, [block, landingView] {
        if (landingView->IsActive()) block->SetActive(true);
    });
}

void PlayLanding(Ref<HexaObject> block) {
    if (block->IsBubble() && block->BubbleDropObj) {
        // Does nothing when BeginFall has already put the bubble view up; the trigger then plays
        // on that same view.
        ShowInBubble(*block);
        block->BubbleDropObj->Get<Animator>()->SetTrigger("DROP");
        RestAfter(kBubbleLandingSeconds, block, block->BubbleDropObj);
    } else if (block->DropAnimationObj) {
        // Hides the resting view alone, whereas the block's SetActive would hide the layer as
        // well.
        block->RestingView()->SetActive(false);
        block->DropAnimationObj->SetActive(true);
        RestAfter(kLandingSeconds, block, block->DropAnimationObj);
    }
}

}  // namespace

void HexaObjectMoveController::OnCreate() {
    hexaObjectAttribute = Get<HexaObjectAttribute>();
}

void HexaObjectMoveController::SetStateType(State state) {
    currentStateType = state;
    if (state == State::Moving) Wake();
}

void HexaObjectMoveController::Reset() {
    currentStateType = State::None;
    velocity = 0;
    move = isDiagonol = isFirst = isWarp = false;
}

// Straight down wins whenever it is free; the side to try first is drawn only when it is not. With
// no free way nothing changes, and a fall under way then ends at its present target.
void HexaObjectMoveController::FindRoute() {
    const DataPos cell = hexaObjectAttribute->Cell();
    if (IsFree(cell, cell.Step(Down))) return StartLeg(cell.Step(Down), false);

    const bool isRightFirst = Random::Rules().Range(0, 2) == 1;
    for (const bool isRight : {isRightFirst, !isRightFirst}) {
        const DataPos slide = cell.Step(isRight ? RightDown : LeftDown);
        // A block already falling down that column has the first claim on the cell, so this one
        // leaves it alone.
        if (IsFree(cell, slide) && !CheckLeftMove(slide)) return StartLeg(slide, true);
    }
}

void HexaObjectMoveController::StartLeg(DataPos to, bool diagonal) {
    // The next new block follows at this one's speed, so that the column stays together.
    if (const Ref<TileObject> source = DropPointTile(hexaObjectAttribute->Cell())) {
        source->Attr().createBlockVelocity = velocity;
    }
    AudioManager::PlayEffect(SoundCommon::BLOCK_DROP);
    // Files the block at its new cell, so the drop point had to be looked up before this, while
    // Cell() still gave the old one.
    ChangeGlobalData(to);
    isDiagonol = diagonal;
}

// The block is already filed here, so only the target is set and nothing is converted. With
// isFirst set, BeginFall takes the speed that the block before it left at the drop point.
void HexaObjectMoveController::SetTargetSlot(DataPos cell) {
    SetStateType(State::Moving);
    TargetPos = ObjectUtils::GetPos(cell);
    isFirst = true;
    GrowIn(Get<HexaObject>()->RestingView(), kRefillGrowSeconds);
}

void HexaObjectMoveController::AddMovePosition(DataPos cell, bool throughWarp) {
    isWarp = throughWarp;
    ChangeGlobalData(cell);
    node->localPosition = {ObjectUtils::GetPos(cell.Step(Top)) - Vec2(0, kWarpExitDrop), 0};
    GrowIn(Get<HexaObject>()->RestingView(), kWarpGrowSeconds);
}

void HexaObjectMoveController::ChangeGlobalData(DataPos to) {
    SetStateType(State::Moving);
    TargetPos = ObjectUtils::GetPos(to);
    CreateManager::Instance()->ConvertBlockData(hexaObjectAttribute->Cell(), to);
}

// Fences are ignored, so this can be false although FindRoute finds no way. The target then stays
// as it is, and the block lands in the next step.
bool HexaObjectMoveController::IsFinishMoving() const {
    return std::ranges::none_of(std::array{Down, LeftDown, RightDown}, [this](PositionType direction) {
        const DataPos below = hexaObjectAttribute->Cell().Step(direction);
        return TileAt(below) && !BlockAt(below);
    });
}

// Walks up the column past gaps and resting blocks until the tiles end. A block that cannot drop
// seals off whatever is above it and gives false.
bool HexaObjectMoveController::CheckLeftMove(DataPos cell) {
    for (; TileAt(cell); cell = cell.Step(Top)) {
        const Ref<HexaObject> block = BlockAt(cell);
        if (!block) continue;
        if (!block->Attr().isDropAble) return false;
        if (block->hexaObjectMoveController->IsInMotion()) return true;
    }
    return false;
}

void HexaObjectMoveController::RunDrop() {
    // The exact comparison works because Advance copies the target's own coordinates into the
    // position at the end of a leg.
    if (currentStateType == State::Moving && Vec2(node->localPosition) != TargetPos) {
        if (!move && Distance(node->localPosition, TargetPos) > kLeastFall) BeginFall();
        Advance();
    } else if (move) {
        Land();
    }
    // Most blocks lie still, and the next fall wakes them.
    if (currentStateType != State::Moving && !move) Rest(kFixedStep);
}

// Runs once in a fall, since move stays true from leg to leg; later legs keep the speed already
// reached.
void HexaObjectMoveController::BeginFall() {
    if (const Ref<HexaObject> block = Get<HexaObject>(); block->IsBubble()) ShowInBubble(*block);
    move = true;
    const Ref<TileObject> source = isFirst ? DropPointTile(hexaObjectAttribute->Cell()) : nullptr;
    velocity = source ? source->Attr().createBlockVelocity : GameGlobalData.dropFirstVelocity;
    isFirst = false;
}

void HexaObjectMoveController::Advance() {
    velocity = std::min(velocity + GameGlobalData.dropAccelate * Time::kFixedStep, GameGlobalData.dropMaxVelocity);

    Vec3& position = node->localPosition;
    const float reach = velocity * Time::kFixedStep;
    // Each axis snaps by itself once the rest is shorter than this step, or the block would
    // overshoot and swing about its target. At a reach of 0.1, a rest of 0.08 snaps and one of 0.3
    // does not.
    if (std::abs(position.x - TargetPos.x) < reach) position.x = TargetPos.x;
    if (std::abs(position.y - TargetPos.y) < reach) position.y = TargetPos.y;
    if (Vec2(position) == TargetPos) Arrive();

    // Read after Arrive, which may have set a new target and heading, so the block moves on in
    // this same step. A slide of 0.04 by 0.02 normalises to about 0.89 by 0.45; once x has
    // snapped, its part is 0 and the block goes straight down.
    const Vec2 heading = isDiagonol ? kDiagonalHeading : kStraightHeading;
    const Vec2 direction{Towards(position.x, TargetPos.x, heading.x), Towards(position.y, TargetPos.y, heading.y)};
    position += Vec3(Normalized(direction) * velocity * Time::kFixedStep, 0);
}

void HexaObjectMoveController::Arrive() {
    // The exit's holes are switched off only when the block has come out, and clearing isWarp
    // keeps later legs from doing it again.
    if (const Ref<TileObject> exit = isWarp ? TileAt(hexaObjectAttribute->Cell()) : nullptr) {
        for (const Ref<WarpHole_1>& hole : exit->TopLayerObj->GetAllInTree<WarpHole_1>()) hole->SetActive(false);
        isWarp = false;
    }
    if (!IsFinishMoving()) FindRoute();
}

void HexaObjectMoveController::Land() {
    velocity = 0;
    move = false;
    MatchManager::Instance()->AddChangedPosition(hexaObjectAttribute->Cell());
    currentStateType = State::None;

    const Ref<HexaObject> block = Get<HexaObject>();
    if (block->IsBubble()) block->isFlag = false;
    PlayLanding(block);
}

}  // namespace frelbix
