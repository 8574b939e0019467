/*
 * Exchanges two blocks in the registry and then sends their views after them, with the kind of
 * swap carried along to choose the phase set on arrival. A view is found by looking up its cell in
 * the registry, so the entries have to change before anything moves. The cells of the last swap
 * are remembered so that it can be taken back once. A fence turns a swap away before anything is
 * filed, and the block then only leans and returns.
 */
#include <algorithm>
#include <optional>

#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/tile_object.h"
#include "core/publish_setting.h"
#include "core/timeline_manager.h"
#include "engine/node_state.h"
#include "engine/timer.h"
#include "match/match_manager.h"
#include "turn/move_manager.h"
#include "turn/nudge.h"
#include "turn/tween_manager.h"

namespace frelbix {
namespace {

using Kind = BlockMovePositionType;

constexpr float kPulseScale = 1.15f;
constexpr float kBehind = 0.1f;  // the depth of the block that the other passes over
constexpr float kNudgeSeconds = 0.05f;

bool HasFence(DataPos cell, int side) {
    const Ref<TileObject> tile = TileAt(cell);
    return tile && tile->isFence[side];
}

bool IsFreeSpecial(const HexaObject& block) {
    return block.Attr().isSpecialBlock && block.IsUnlayered();
}

// Whether `wild` is a wild block that can take the other's colour.
bool TakesColorOf(const HexaObject& wild, const HexaObject& other) {
    if (wild.Type() != BlockType::Rainbow || !wild.IsUnlayered()) return false;
    const bool isPlain = other.Type() == BlockType::Normal || other.Obstacle() == ObstacleType::PocketBall ||
                         other.Obstacle() == ObstacleType::RandomBox;
    // A special block counts here only inside a bubble. An unlayered one is left for KindOfSwap to
    // test as a SpecialSwap, which a bubbled one could not pass.
    return isPlain || (other.Attr().isSpecialBlock && other.Type() != BlockType::Rainbow && other.IsBubble());
}

Kind KindOfSwap(const HexaObject& first, const HexaObject& second) {
    if (TakesColorOf(first, second) || TakesColorOf(second, first)) return Kind::RainBowSwap;
    return IsFreeSpecial(first) && IsFreeSpecial(second) ? Kind::SpecialSwap : Kind::Swap;
}

std::optional<EventType> PhaseAfter(Kind kind) {
    switch (kind) {
        case Kind::Swap: return EventType::Swap_End;
        case Kind::Revert: return EventType::MatchMiss_End;
        case Kind::RainBowSwap: return EventType::RainBow_SwapEnd;
        case Kind::SpecialSwap: return EventType::Special_SwapEnd;
        default: return std::nullopt;
    }
}

enum class Motion { PassInFront, PassBehind, StayBehind };

// Brings the view of the block that is filed at the cell after its entry in the registry.
void MoveBlockTo(DataPos cell, Kind kind, Motion motion) {
    const Ref<HexaObject> block = BlockAt(cell);
    if (!block) return;
    // Taking a swap back restores the earlier board, so its cells are not reported as changed.
    if (kind != Kind::Revert) MatchManager::Instance()->AddChangedPosition(cell);

    const Ref<Node> view = block->node;
    const float seconds = PublishSetting::Instance()->swapSpeed;
    // Both blocks take the same time and carry the same kind, so whichever arrives last names the
    // same phase.
    const auto arrive = [kind] {
        if (const auto phase = PhaseAfter(kind)) SetPhase(*phase);
    };

    if (motion == Motion::StayBehind) {
        // This view stays at its old place and only sinks by 0.1 to let the other pass over it.
        // With no tween to complete, a timer stands in for the arrival.
        LocalPosition(*view).z += kBehind;
        Timer::After(seconds, arrive);
        return;
    }
    if (motion == Motion::PassInFront) {
        Tween::Sequence()
            .Append(Tween::Scale(view, kPulseScale, seconds / 2).Ease(InCirc))
            .Append(Tween::Scale(view, 1, seconds / 2).Ease(OutCirc));
    }
    const Vec3 target(ObjectUtils::GetPos(cell), motion == Motion::PassBehind ? kBehind : 0);
    Tween::LocalMove(view, target, seconds).Ease(InOutCirc).OnComplete(arrive);
}

}  // namespace

PositionType MoveManager::GetSwipeDirection(DataPos from, DataPos to) {
    const int side = SideTowards(from, to);
    return side < 0 ? PositionType::Top : kSideDirections[side];
}

void MoveManager::SwapBlock(Ref<HexaObject> first, Ref<HexaObject> second) {
    const DataPos from = first->Cell();
    const DataPos to = second->Cell();
    blockMovePositionType = Kind::Move;
    swipeDirection = GetSwipeDirection(from, to);

    const int side = SideOf(swipeDirection);
    // The edge between the cells belongs to both tiles, and a fence filed on either one blocks it.
    // What is side 0 seen from the first cell is side 3 seen from the second.
    if (HasFence(from, side) || HasFence(to, OppositeSide(side))) {
        SetPhase(EventType::ReadyInput);
        CheckNoSwap(first);
        return;
    }

    lastConvertSrcPos = from;
    lastConvertDstPos = to;
    // From here on the first block is filed at `to` and the second at `from`, which is why the
    // dragged block is moved by asking for `to`.
    CreateManager::Instance()->ConvertBlockData(from, to);

    // The dragged block goes first: the order of the changed cells decides where a special block appears.
    const Kind kind = KindOfSwap(*first, *second);
    MoveBlockTo(to, kind, Motion::PassInFront);
    MoveBlockTo(from, kind, kind == Kind::SpecialSwap ? Motion::StayBehind : Motion::PassBehind);
}

void MoveManager::RevertSwapBlock() {
    // With no swap left to take back, the phase is still set, so that the turn goes on.
    if (lastConvertDstPos.x < 0) {
        SetPhase(EventType::MatchMiss_End);
        return;
    }
    CreateManager::Instance()->RevertBlockData();
    // Both views pass in front, which also returns the one that the swap left 0.1 behind to depth
    // 0.
    MoveBlockTo(lastConvertSrcPos, Kind::Revert, Motion::PassInFront);
    MoveBlockTo(lastConvertDstPos, Kind::Revert, Motion::PassInFront);
    RevertSwapBlock_Reset();
}

void MoveManager::RevertSwapBlock_Reset() {
    lastConvertSrcPos = lastConvertDstPos = {-1, -1};
}

void MoveManager::CheckNoSwap(Ref<HexaObject> block) {
    // Finished leans are dropped first, or a block that has since moved elsewhere would be sent
    // back to an outdated place.
    std::erase_if(nudges, [](const Nudge& nudge) { return !nudge.motion.IsAlive(); });
    const Ref<Node> view = block->node;
    Vec3 rest = LocalPosition(*view);
    // Refused again while it still leans, a block goes back to where the first refusal found it, not to where it leans.
    if (const auto leaning = std::ranges::find(nudges, view, &Nudge::view); leaning != nudges.end()) {
        rest = leaning->rest;
        leaning->motion.Kill();
        nudges.erase(leaning);
    }
    // Relies on the direction that SwapBlock has just set. A lean towards the side {1, -1} gives
    // an offset of (0.1, -0.1).
    const Vec2 offset = NudgeOffset(swipeDirection);
    nudges.push_back({view, rest, TweenManager::MoveBlockFence(view, rest, offset.x, offset.y, kNudgeSeconds)});
}

}  // namespace frelbix
