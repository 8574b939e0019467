// The finale: a cannon spends the leftover moves, each turning a plain block into a rocket, and they all fire together.
#include <glm/trigonometric.hpp>

#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/object_utils.h"
#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/pools.h"
#include "core/saturating.h"
#include "destruction/destroy_manager.h"
#include "engine/animation/animator.h"
#include "engine/node.h"
#include "engine/random.h"
#include "level/game_manager.h"
#include "level/score_manager.h"
#include "level/slide_manager.h"
#include "turn/move_manager.h"

namespace frelbix {
namespace {

constexpr int kPointsPerMove = 3000;
// Each shot flies faster than the one before, down to a limit.
constexpr float kSlowestFlight = 0.45f;
constexpr float kFlightSpeedUp = 0.09f;
constexpr float kFastestFlight = 0.1f;
constexpr float kShotEffectSeconds = 0.7f;

// Always longer than the flight, so that a shot has landed before the next is fired.
float PauseAfter(float flightSeconds) {
    return flightSeconds == kFastestFlight ? 0.125f : flightSeconds + 0.1f;
}

BlockList GetSortedNormal() {
    BlockList blocks = BoardBlocksByRow();
    std::erase_if(blocks, [](Ref<HexaObject> block) {
        return !block->Attr().isRemoveAble || block->Type() != BlockType::Normal || !block->IsUnlayered();
    });
    return blocks;
}

void Aim(Node& barrel, Vec2 target) {
    const Vec2 line = target - Vec2(barrel.WorldPosition());
    barrel.rotation = glm::degrees(std::atan2(-line.x, line.y));
}

// `rocket` is none for a move that found no block to turn.
void CashInMove(Ref<HexaObject> rocket) {
    MoveManager::Instance()->MoveCount();
    ScoreManager::Instance()->AddScore(kPointsPerMove, rocket, true);
}

// Past this many moves with no block left to turn, the rest are paid in one award. No level that a person plays leaves
// that many, but a test play of one with thousands would otherwise go on for a quarter of an hour.
constexpr int kMostMovesPaidOneByOne = 100;

void CashInMoves(int count) {
    MoveManager::Instance()->SpendMoves(count);
    ScoreManager::Instance()->AddScore(SaturatingProduct(kPointsPerMove, count), nullptr, true);
}

}  // namespace

void GameManager::ShowFinale() {
    isSuccessStageRunning = true;
    SlideManager::Instance()->ShowFinaleEffect();
}

void GameManager::ShowFinaleReal() {
    isSuccessStageRunning = true;
    GameGlobalData.isFinale = true;
    StartRoutine(FinaleRoutine());
}

Routine GameManager::FinaleRoutine() {
    DestroyManager::Instance()->BlockBlocker->SetActive(true);
    BlockList targets = GetSortedNormal();
    Random::Rules().Shuffle(targets);
    const int moves = MoveManager::Instance()->moveCount;
    const SharedBlockList rockets = MakeBlockList();

    animatorCannon->SetTrigger("MoveIn");
    co_await Until([this] { return animatorCannon->State() == "IDLE_SHOOT"; });

    float flightSeconds = kSlowestFlight;
    for (int shot = 0; shot < moves; ++shot) {
        AudioManager::PlayEffect(SoundCommon::FINALE_MOVE_COUNT);
        const bool hasTarget = shot < std::ssize(targets);
        if (!hasTarget && moves - shot > kMostMovesPaidOneByOne) {
            CashInMoves(moves - shot);
            break;
        }
        flightSeconds = std::max(flightSeconds - kFlightSpeedUp, kFastestFlight);
        if (hasTarget) {
            Shoot(targets[shot], flightSeconds, rockets);
        } else {
            CashInMove(nullptr);
        }
        co_await Seconds(PauseAfter(flightSeconds));
        if (shot < std::ssize(*rockets)) (*rockets)[shot]->SetDeleteBlock();
    }

    animatorCannon->speed = 1;
    animatorCannon->SetTrigger("MoveOut");
    co_await Until([this] { return animatorCannon->State() == "IDLE"; });
    FireAndSettle(*rockets);
}

void GameManager::Shoot(Ref<HexaObject> target, float seconds, SharedBlockList rockets) {
    Aim(*cannon, target->node->WorldPosition());
    animatorCannon->speed = kFastestFlight / seconds;
    animatorCannon->SetTrigger("Shoot");

    const Ref<Node> shot = CollectEffectPool().SpawnFor(kShotEffectSeconds, "FX_ClrearBonus", Vec3(0));
    shot->SetWorldPosition(cannonPivot->WorldPosition());
    Tween::LocalMove(shot, ObjectUtils::GetPosFX(target->Cell()), seconds).OnComplete([shot, target, rockets] {
        shot->Get<Animator>()->SetTrigger("Hit");
        rockets->push_back(ObjectUtils::ChangeBlock(target, BlockType::Stripe1, false, true));
        CashInMove(rockets->back());
    });
}

}  // namespace frelbix
