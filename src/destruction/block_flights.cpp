// Copies of blocks in the air: a boomerang on its way, and matched blocks melting into their special block.
#include <glm/common.hpp>

#include "board/object_utils.h"
#include "core/audio_manager.h"
#include "core/game_utils.h"
#include "destruction/block_traits.h"
#include "destruction/destroy_manager.h"
#include "destruction/effect_dressing.h"
#include "engine/draw/sprite.h"
#include "engine/node.h"
#include "engine/timer.h"
#include "engine/tween.h"

namespace frelbix {
namespace {

constexpr float kLaunchSeconds = 0.25f;
constexpr float kJumpSeconds = 0.7f;
// Launch and jump together, 0.25 + 0.7. Change one of the three and the copy vanishes in mid-air
// or lingers after landing.
constexpr float kLandingSeconds = 0.95f;
constexpr float kBoomSeconds = 0.65f;
constexpr float kJumpHeight = 0.5f;
// Six turns in three seconds, but the spin starts at 0.25 and the copy is gone at 0.95, so only
// the first 0.7 seconds are seen.
constexpr float kSpinDegrees = 2160;
constexpr float kSpinSeconds = 3;
constexpr float kBoomerangDepth = -400;

constexpr float kMergeSeconds = 0.5f;
// Used twice, for swelling and for shrinking back. Those 0.4 seconds have to fit into
// kMergeSeconds, after which the copy is gone.
constexpr float kSwellSeconds = 0.2f;
constexpr float kSwellScale = 1.15f;
constexpr float kMergingCopyDepth = -2;

// The copy and its carrier go back to the pool together.
Ref<Node> SpawnCopy(Ref<HexaObject> block, Ref<Node> carrier, float depth, float seconds) {
    const Ref<Node> copy = EffectPool().Spawn(GameUtils::PREFAB_DUMMY_BLOCK, carrier);
    copy->Get<Sprite>()->picture = block->objImg->picture;
    copy->localPosition = {0, 0, depth};
    Timer::After(seconds, [copy, carrier] {
        for (const Ref<Node>& object : {copy, carrier}) {
            // Tweens end before the node returns to the pool; one still running could move the
            // node in its next use.
            Tween::KillAll(object);
            EffectPool().Despawn(object);
        }
    });
    return copy;
}

void Jump(Ref<Node> carrier, Vec2 landing) {
    const Vec2 start(carrier->WorldPosition());
    Tween::Value(carrier, 0, 1, kJumpSeconds, [=](float t) {
        // A parabola: 4t(1 - t) is 0 at both ends and 1 halfway, so the copy rises by kJumpHeight
        // at t = 0.5 and by 0.375 at t = 0.25.
        const Vec2 arc(0, kJumpHeight * 4 * t * (1 - t));
        // Only the way along the ground is eased, which is why the tween itself is Linear and
        // hands over the plain t that the arc needs.
        carrier->SetWorldXY(glm::mix(start, landing, Eased(OutQuad, t)) + arc);
    }).Ease(Linear);
}

}  // namespace

float DestroyManager::ShowFlyBlockFX(Ref<HexaObject> block, Ref<HexaObject> target) {
    // Read at the start, so the flight keeps to this point even if the target moves meanwhile. The
    // booms look up their cells on landing.
    const Vec2 landing(target->node->WorldPosition());
    const Ref<Node> carrier = SpawnOnCell(EffectPool(), GameUtils::PREFAB_EFFECT_MOVER, block->Cell());
    const Ref<Node> copy = SpawnCopy(block, carrier, kBoomerangDepth, kLandingSeconds);
    EffectPool().DespawnAfter(kLaunchSeconds, EffectPool().Spawn(GameUtils::PREFAB_BLOCK_2X2_ACTION, carrier));
    block->SetActive(false);
    AudioManager::PlayEffect(SoundCommon::FLY_CREATIVE);

    Timer::After(kLaunchSeconds, [=] {
        ShowDestroyEffectOnly(block);
        // The tail starts at 0.25 and lasts for the jump, so it ends together with its carrier.
        EffectPool().DespawnAfter(kJumpSeconds, EffectPool().Spawn(GameUtils::PREFAB_BLOCK_2X2_ACTION_TAIL, carrier));
        AudioManager::PlayEffect(SoundCommon::FLY_SHOOT);
        Tween::Rotate(copy, kSpinDegrees, kSpinSeconds);
        Jump(carrier, landing);
    });
    Timer::After(kLandingSeconds, [block, target] {
        for (const DataPos cell : {target->Cell(), block->Cell()}) {
            EffectPool().SpawnFor(kBoomSeconds, GameUtils::PREFAB_BLOCK_2X2_ACTION_BOOM, ObjectUtils::GetPosFX(cell));
        }
    });
    return kLandingSeconds;
}

// Returns the seconds to wait. Without a block that is 0; with a block that can't be shown merging
// it is still the full time, so the caller's pace stays the same.
float DestroyManager::ShowSpecialEffectMatch(Ref<HexaObject> block, Ref<Node> matchTarget) {
    if (!block) return 0;
    if (!matchTarget || !IsOutOfPool(block)) return kMergeSeconds;

    const Ref<Node> glow = SpawnOnCell(EffectPool(), GameUtils::PREFAB_BLOCK_SPECIAL_GLOW, block->Cell());
    const Ref<Node> copy = SpawnCopy(block, glow, kMergingCopyDepth, kMergeSeconds);
    // Swells to 1.15 times the target's scale, then settles at 1, whatever the target's scale is.
    Tween::Scale(copy, kSwellScale * matchTarget->localScale, kSwellSeconds).Ease(InCirc).OnComplete([copy] {
        Tween::Scale(copy, 1, kSwellSeconds).Ease(OutCirc);
    });
    // The glow carries the copy along. Both positions are local, so glow and target need parents
    // that share the same frame.
    Tween::LocalMove(glow, Vec2(matchTarget->localPosition), kMergeSeconds).Ease(InOutBack);
    return kMergeSeconds;
}

}  // namespace frelbix
