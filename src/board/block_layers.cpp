// Rope, slime and bubbles take the hits that are meant for their block, one level at a time.
#include <fmt/format.h>

#include "board/block_flags.h"
#include "board/hexa_object.h"
#include "board/object_utils.h"
#include "board/views.h"
#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/image_manager.h"
#include "core/pools.h"
#include "destruction/destroy_manager.h"
#include "engine/node.h"
#include "engine/timer.h"
#include "goals/goal_manager.h"
#include "level/score_manager.h"
#include "match/match_manager.h"
#include "obstacles/cushion_block.h"
#include "obstacles/pocket_block.h"

namespace frelbix {
namespace {

constexpr int kRopePoints = 100;
constexpr int kSlimePoints = 200;
constexpr int kBearPoints = 500;
constexpr int kBubblePoints = 50;

constexpr float kRopeSeconds = 0.767f;
constexpr float kSplashSeconds = 0.833f;
constexpr float kBearSeconds = 0.75f;

void Award(Ref<HexaObject> block, int points) {
    ScoreManager::Instance()->AddScore(points, block, true);
}

void CountForGoals(Ref<HexaObject> block, ObstacleType layerKind) {
    GoalManager::Instance()->CollectCheck(BlockType::Blank, ColorType::None, layerKind, block);
}

void ReportChange(Ref<HexaObject> block) {
    MatchManager::Instance()->AddChangedPosition(block->Cell());
}

void SetLayer(Ref<HexaObject> block, ObstacleLayerType layer) {
    block->Attr().obstacleLayerType = layer;
    block->RefreshLayerView();
}

void Splash(Ref<HexaObject> block, std::string_view effect) {
    CollectEffectPool().SpawnFor(kSplashSeconds, effect, ObjectUtils::GetPosFX(block->Cell()));
}

// Gives a block whose last rope or slime has gone the freedom of its kind.
void Release(Ref<HexaObject> block) {
    SetLayer(block, ObstacleLayerType::None);
    BlockFlags flags = BlockFlags::OfKind(block->Attr());
    // OfKind takes a pocket ball for waiting and fixes it, so a ball that is awake gets its
    // removal and movement back here.
    if (block->Obstacle() == ObstacleType::PocketBall && !block->IsSleepingPocketBall()) {
        flags.isRemovable = flags.isMovable = true;
    }
    // This is narrower than OfKind: a RandomBox that is not of type Normal comes back from there
    // as plain, hence shufflable, and loses that here.
    flags.isShufflable = block->Type() == BlockType::Normal;
    flags.WriteTo(block->Attr());
}

// The guard of the obstacle under the layer, if it is of one of those kinds.
void SetObstacleGuard(Ref<HexaObject> block, bool isOn, std::initializer_list<ObstacleType> kinds) {
    // Does nothing for a block that has no GuardedObstacle or whose kind is not listed, so callers
    // need not test first.
    const Ref<GuardedObstacle> obstacle = block->Get<GuardedObstacle>();
    if (obstacle && std::ranges::count(kinds, block->Obstacle()) > 0) obstacle->isFlag = isOn;
}

// At Tick_1 the block is released; from a thicker rope it goes down to Tick_1. isLast is read up
// front, because SetLayer and Release change the layer it tests, and the sound, the height of the
// effect and its picture depend on the old one.
void CutRope(Ref<HexaObject> block) {
    const bool isLast = block->Layer() == ObstacleLayerType::Tick_1;
    block->node->localPosition.z = 0;
    ReportChange(block);
    if (isLast) {
        CountForGoals(block, ObstacleType::Tick);
        Release(block);
        block->isDeleting = false;
        ++GameGlobalData.quest_tick_remove;
        AudioManager::PlayEffect(SoundCommon::DESTROY_TICK);
    } else {
        SetLayer(block, ObstacleLayerType::Tick_1);
    }
    Award(block, kRopePoints);

    const Vec3 place = ObjectUtils::GetPosFX(block->Cell(), isLast ? 0 : ObjectUtils::kBlockLift);
    const Ref<Node> effect = CollectEffectPool().SpawnFor(kRopeSeconds, "FX_Rope", place);
    effect->Find("Rope")->Get<Sprite>()->picture = isLast ? Picture() : ImageManager::Instance()->tickImage[0];
}

void FreeBear(Ref<HexaObject> bear) {
    CollectEffectPool().SpawnFor(kBearSeconds, "FX_Slimebear01", ObjectUtils::GetPosCollectFX(bear->Cell()));
    DestroyManager::Instance()->DeleteImmediately(bear);
    ++GameGlobalData.quest_bear_remove;
    Award(bear, kBearPoints);
}

// The guards keep the hit that dissolved the slime from reaching the obstacle too.
void DissolveSlime(Ref<HexaObject> block) {
    Release(block);
    ++GameGlobalData.quest_pack_remove;
    // Raised only when the slime dissolves. The timer at the end of HitSlime lowers these guards
    // again.
    SetObstacleGuard(block, true, {ObstacleType::TopSpin, ObstacleType::Lego, ObstacleType::Pierrot});
    if (const auto cushion = block->Get<Cushion_Block>()) cushion->SetCushion();
    if (const auto ball = block->Get<Pocket_Block>(); ball && ball->isActive) ShowView(ball->IdleEffect, true);
    // HitSlime has just raised this flag. A plain block drops it at once instead of waiting for
    // the timer.
    if (block->Type() == BlockType::Normal) block->isFlag = false;
    if (block->Obstacle() == ObstacleType::Pack) FreeBear(block);
    ReportChange(block);
}

void HitSlime(Ref<HexaObject> block) {
    // Taken before the layer changes, since the effect and the timer need the level that was hit:
    // a hit on level 2 shows FX_Slime02 and leaves level 1.
    const int level = SlimeLevel(block->Layer());
    AudioManager::PlayEffect(SoundCommon::SLIME_DELETE);
    block->isFlag = true;
    if (level == 1) {
        DissolveSlime(block);
    } else {
        // Relies on the slime levels being consecutive enumerators in rising order, so that one
        // less is the next thinner slime.
        SetLayer(block, static_cast<ObstacleLayerType>(static_cast<int>(block->Layer()) - 1));
        // The effect shows what is left of the slime in the meantime.
        ShowView(block->LayerObject, false);
        Timer::After(kSplashSeconds, [block] { ShowView(block->LayerObject, true); });
    }
    Award(block, kSlimePoints);
    Splash(block, fmt::format("FX_Slime0{}", level));

    // Ends the guard period that began with isFlag above. Until then SetLayerDelete turns further
    // hits away, so a slime loses one level per period. The Lego and Pierrot guards are lowered
    // only if this hit dissolved the slime.
    Timer::After(HexaObject::kHitGuardSeconds, [block, level] {
        SetObstacleGuard(block, false, {ObstacleType::TopSpin});
        if (level == 1) SetObstacleGuard(block, false, {ObstacleType::Lego, ObstacleType::Pierrot});
        block->isFlag = block->isDeleting = false;
        block->node->localPosition.z = 0;
    });
}

void PopBubble(Ref<HexaObject> block) {
    AudioManager::PlayEffect(SoundCommon::BUBBLE_POP);
    ++GameGlobalData.quest_bubble_remove;
    CountForGoals(block, ObstacleType::Bubble);
    Award(block, kBubblePoints);
    if (block->BubbleDropObj && block->BubbleDropObj->IsActive()) block->SetActive(true);
    SetLayer(block, ObstacleLayerType::None);
    ReportChange(block);
    Splash(block, "FX_BubblePop");

    Timer::After(HexaObject::kHitGuardSeconds, [block] {
        SetObstacleGuard(block, false, {ObstacleType::TopSpin});
        block->isDeleting = false;
    });
}

}  // namespace

// Holds off hits on slime and bubbles for kHitGuardSeconds through the flag that SetLayerDelete
// tests. SpawnBlocks calls it for a block that starts under slime.
void HexaObject::StopDeleteLayer() {
    isFlag = true;
    Timer::After(kHitGuardSeconds, [block = Ref(this)] { block->isFlag = false; });
}

// The order matters: rope is cut even while isFlag is up, whereas slime and bubbles wait until it
// is down. A block under none of the three is left as it is.
void HexaObject::SetLayerDelete() {
    if (IsRoped()) return CutRope(this);
    if (isFlag) return;
    if (IsSlime()) return HitSlime(this);
    if (IsBubble()) PopBubble(this);
}

}  // namespace frelbix
