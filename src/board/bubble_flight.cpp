// A bubble fish's shot. The block counts as bubbled at once; the picture follows, and input waits for it.
#include "board/hexa_object.h"
#include "board/object_utils.h"
#include "board/views.h"
#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/image_manager.h"
#include "core/pools.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "goals/goal_manager.h"
#include "level/game_manager.h"

namespace frelbix {
namespace {

// The shot waits this long before the bubble appears, while the block's layer has already changed.
constexpr float kWindUpSeconds = 0.2f;
constexpr float kMouthOffset = 0.751f;
constexpr float kStartScale = 0.5f;
constexpr float kGrowSeconds = 0.16f;
constexpr float kBaseFlightSeconds = 0.3f;
// A block 4 units away is reached in 4 * 0.125 + 0.3 = 0.8 seconds; at distance 0 the base time
// alone remains.
constexpr float kFlightSecondsPerUnit = 0.125f;
constexpr float kWrapSeconds = 0.5f;

// The landing starts this second half of the shot. It must run to its end, since it clears the
// isCheckingTurn that ChangeBubble set.
Routine ShowBubbleFX(Ref<HexaObject> block) {
    CollectEffectPool().SpawnFor(kWrapSeconds, "FX_BubbleFishBubble", ObjectUtils::GetPosFX(block->Cell()));
    AudioManager::PlayEffect(SoundCommon::BUBBLE_FISH_POP);
    co_await Seconds(kWrapSeconds);

    // The layer may have changed during the wait, so it is asked again before it gets the picture.
    // The flag below is cleared either way.
    if (block->IsBubble()) SetViewPicture(block->LayerImg, ImageManager::Instance()->bubbleImage[0]);
    GameGlobalData.isCheckingTurn = false;
    if (GoalManager::Instance()->hasBubbleCollect) GameManager::Instance()->CheckBubbleFishSleep();
}

Routine BubbleMoveAnimation(Ref<HexaObject> block, Ref<HexaObject> fish) {
    co_await Seconds(kWindUpSeconds);

    const Ref<Node> bubble = CollectEffectPool().Spawn("FX_BlockCollect");
    bubble->Find("Block")->Get<Sprite>()->picture = ImageManager::Instance()->bubbleImage[0];
    bubble->localPosition = ObjectUtils::GetPosFX(fish->Cell());
    // The left and right kinds shoot from 0.751 beside the cell's effect position, any other kind
    // from that position itself.
    if (fish->Obstacle() == ObstacleType::BubbleFish_L) bubble->localPosition.x -= kMouthOffset;
    if (fish->Obstacle() == ObstacleType::BubbleFish_R) bubble->localPosition.x += kMouthOffset;
    bubble->localScale = Vec2(kStartScale);
    Tween::Scale(bubble, 1, kGrowSeconds);

    const Vec3 from = fish->node->WorldPosition();
    const Vec3 to = block->node->WorldPosition();
    const auto distance = static_cast<float>(HexaObject::CalculateDistanceDestination(to.x, to.y, from.x, from.y));
    const float seconds = distance * kFlightSecondsPerUnit + kBaseFlightSeconds;
    Tween::WorldX(bubble, to.x, seconds).Ease(InSine);
    // Both axes take the same number of seconds, so the end of this one stands for both. The
    // handler holds its own references, because this routine is over by then.
    Tween::WorldY(bubble, to.y, seconds).Ease(GoalManager::Instance()->anim1).OnComplete([block, bubble] {
        CollectEffectPool().Despawn(bubble);
        Scene::StartRoutine(ShowBubbleFX(block));
    });
}

}  // namespace

void HexaObject::ChangeBubble(Ref<HexaObject> startBlock) {
    // Set before the flight starts, so that whoever asks for the layer meanwhile finds a bubble.
    Attr().obstacleLayerType = ObstacleLayerType::Bubble;
    ShowView(LayerObject, true);
    GameGlobalData.isCheckingTurn = true;
    // The scene runs the flight, so that input comes back even if this block is gone by then.
    Scene::StartRoutine(BubbleMoveAnimation(this, startBlock));
    AudioManager::PlayEffect(SoundCommon::BUBBLE_FISH_GENERATE);
}

}  // namespace frelbix
