// The settle step of the pogo mode. The stick hops over every free tile ahead of it, and the blocks that it landed on
// then go through a destroy pass, which puts a new stick on the last of them and carries the turn on. From the last
// tile it jumps onto the flag and flies to the goal panel.
#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/object_utils.h"
#include "board/tile_object.h"
#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/pools.h"
#include "destruction/destroy_manager.h"
#include "engine/node_state.h"
#include "engine/timer.h"
#include "engine/tween.h"
#include "goals/goal_manager.h"
#include "level/game_manager.h"
#include "level/score_manager.h"
#include "obstacles/pogo_end_block.h"
#include "obstacles/pogo_start_block.h"

namespace frelbix {
namespace {

constexpr float kHoppingDepth = -120;
constexpr float kTakeOffSeconds = 0.083f;
constexpr float kHopSeconds = 0.4f;
constexpr float kRestSeconds = 0.2f;
constexpr float kGreetingAfter = 0.3f;
constexpr float kGoalFlightSeconds = 0.7f;
constexpr int kGoalPoints = 1000;

Ref<PogoStart_Block> LooksOf(Ref<HexaObject> stick) {
    return stick->Get<PogoStart_Block>();
}

// An empty cell gives a null block, which the first test refuses before the others read from it.
bool CanLandOn(Ref<HexaObject> block) {
    return block && block->Attr().isRemoveAble && block->IsUnlayered() && block->Obstacle() == ObstacleType::None;
}

// Only x and y of the target go into the move, so the target's own depth plays no part in it.
Tween Hop(Ref<HexaObject> stick, Ref<HexaObject> target) {
    AudioManager::PlayEffect(SoundCommon::POGO_BOUNCE);
    LooksOf(stick)->MovePogo(PogoStart_Block::kInFlight);
    return Tween::WorldMove(stick->node, Vec2(WorldPosition(*target->node)), kHopSeconds);
}

}  // namespace

// Queues as many hops as the course allows, then plays them. With five tiles and the stick at 2,
// free tiles 3 and 4 and a blocked 5 queue two hops and leave the index at 4, so the next call
// tries tile 5 first.
void GameManager::CheckPogoStick() {
    if (HasPogoCourse()) {
        while (pogoCurrentIdx != pogoTileCount && QueueNextPogoHop()) ++pogoCurrentIdx;
    }
    if (pogoMoveAbleList.empty()) {
        FinishTurn(false);
        return;
    }
    // Stepping one past the count keeps a later call from setting the clear flag again: it looks
    // for a tile two past the count, and with none there it queues nothing and ends the turn.
    if (pogoCurrentIdx == pogoTileCount) {
        isPogoClear = true;
        ++pogoCurrentIdx;
    }
    MoveAnimationPogo(true);
}

bool GameManager::QueueNextPogoHop() {
    bool isQueued = false;
    for (const Ref<TileObject>& tile : PogoTileList) {
        if (tile->Type() != TileType::Pogo_Tile || tile->Attr().tileIndex != pogoCurrentIdx + 1) continue;
        // Each hop starts where the one queued before it lands, so the fence test needs that block
        // and not the stick, which has not moved yet.
        const Ref<HexaObject> from = pogoMoveAbleList.empty() ? pogoObject : pogoMoveAbleList.back();
        const Ref<HexaObject> target = BlockAt(tile->Cell());
        if (!CanLandOn(target) || CheckFenceBypogo(from, tile->Attr().x, tile->Attr().y)) continue;
        ++pogoMoveCount;
        pogoMoveAbleList.push_back(target);
        isQueued = true;
    }
    return isQueued;
}

// True means the way is blocked. A missing tile, or a cell that is not around the block, counts as
// unfenced.
bool GameManager::CheckFenceBypogo(Ref<HexaObject> block, int x, int y) const {
    const DataPos to{x, y};
    return TileAt(to) && ObjectUtils::IsAroundPosition(block->Cell(), to) &&
           !ObjectUtils::IsOpenBetween(block->Cell(), to);
}

// Plays one hop, to the front of the queue. LandPogo removes that block and calls this again until
// the queue is empty.
void GameManager::MoveAnimationPogo(bool isFirst) {
    if (pogoMoveAbleList.empty()) {
        EndPogoHops();
        return;
    }
    const Ref<HexaObject> target = pogoMoveAbleList.front();
    LocalPosition(*pogoObject->node).z = kHoppingDepth;
    if (isFirst) {
        LooksOf(pogoObject)->MovePogo(PogoStart_Block::kTakeOff);
        Timer::After(kTakeOffSeconds, [this, target] { Hop(pogoObject, target); });
    } else {
        Hop(pogoObject, target);
    }

    // The first hop lands after 0.083 + 0.4 = 0.483 seconds, later ones after 0.4, as they skip
    // the take-off.
    const float landing = (isFirst ? kTakeOffSeconds : 0) + kHopSeconds;
    Timer::After(landing, [this, target] { LandPogo(target); });
    // The target is still in the queue here, so a size of one means the last hop. Only that one
    // schedules the end, 0.2 seconds after its landing.
    if (pogoMoveAbleList.size() > 1) return;
    Timer::After(landing + kRestSeconds, [this] {
        LooksOf(pogoObject)->InitPogo();
        EndPogoHops();
    });
}

void GameManager::LandPogo(Ref<HexaObject> target) {
    isPogoMove = true;
    matchList.push_back(target);
    target->StartWildAni(true);
    // This has to come before the test and the next hop, which reads the front of the queue;
    // otherwise the stick would hop to the same block again.
    RemoveFirst(pogoMoveAbleList, target);
    if (pogoMoveAbleList.empty()) {
        LooksOf(pogoObject)->MovePogo(PogoStart_Block::kLanded);
    } else {
        // Through the idle look, so that the arc of the flight starts over.
        LooksOf(pogoObject)->InitPogo();
        MoveAnimationPogo(false);
    }
}

void GameManager::EndPogoHops() {
    // Reads and clears the flag in one step, so one finished course leads to one jump onto the
    // flag. On that path matchList stays full until FlyPogoToGoal hands it over.
    if (std::exchange(isPogoClear, false)) {
        MoveLastPosition();
    } else {
        DestroyManager::Instance()->DestoryBlocks_re(std::exchange(matchList, {}), {}, false, pogoObject);
    }
}

void GameManager::MoveLastPosition() {
    const Ref<HexaObject> stick = pogoObject;
    const Ref<HexaObject> flag = pogoGoalObject;
    LocalPosition(*stick->node).z = kHoppingDepth;
    LooksOf(stick)->MovePogo(PogoStart_Block::kTakeOff);
    AudioManager::PlayEffect(SoundCommon::POGO_BOUNCE);

    Timer::After(kTakeOffSeconds, [stick, flag] {
        Hop(stick, flag).OnComplete([stick] {
            AudioManager::PlayEffect(SoundCommon::POGO_FINISH);
            LooksOf(stick)->MovePogo(PogoStart_Block::kLanded);
        });
    });
    // Starts while the stick is still in the air: it leaves at 0.083 seconds, is greeted at 0.3,
    // lands at 0.483 and sets off for the goal at 0.683.
    Timer::After(kGreetingAfter, [flag] {
        ++GameGlobalData.quest_ballpool_remove;
        flag->Get<PogoEnd_Block>()->SuccessEffectShow();
    });
    Timer::After(kTakeOffSeconds + kHopSeconds + kRestSeconds, [this] { FlyPogoToGoal(); });
}

void GameManager::FlyPogoToGoal() {
    const Ref<HexaObject> stick = pogoObject;
    ScoreManager::Instance()->AddScore(kGoalPoints, pogoGoalObject, true);
    LooksOf(stick)->InitPogo();
    stick->SetTutorialBlock();

    const Vec3 slot = WorldPosition(*GameGlobalData.PogoDestinationPosition);
    // The blocks of the last hops are destroyed only now, after the stick has arrived and
    // despawned. This pass gets no stick to carry on with, unlike the one in EndPogoHops.
    Tween::WorldMove(stick->node, slot, kGoalFlightSeconds).OnComplete([this, stick] {
        BlockPool().Despawn(stick->node);
        DestroyManager::Instance()->DestoryBlocks_re(std::exchange(matchList, {}));
        CreateManager::Instance()->DeleteBlockData(stick);
        GoalManager::Instance()->CheckPogoMode();
    });
}

}  // namespace frelbix
