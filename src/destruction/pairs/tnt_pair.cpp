// Two TNT blocks make one blast, five columns wide and five cells high.
#include "board/object_utils.h"
#include "core/audio_manager.h"
#include "core/game_utils.h"
#include "core/pools.h"
#include "destruction/blast.h"
#include "destruction/effect_dressing.h"
#include "destruction/pairs/special_pair.h"
#include "engine/draw/sprite.h"
#include "engine/timer.h"

namespace frelbix {
namespace {

constexpr float kHitSeconds = 1.616f;
// Covers both effects: the second starts at 1.616 and runs for the remaining 0.66 seconds.
constexpr float kEffectSeconds = 2.276f;

}  // namespace

float GetTriangleXTriangleBlock(SpecialPair pair) {
    Blast blast(pair.first, pair.second);
    OpenFences(pair.Cell(), FenceCase::kAllAround);
    blast.HitAround(Area::kTnt);
    // Adds the outer cells to the area of a single TNT, which the line above has hit.
    blast.HitAround(Area::kTntPairRim);
    AddToMatchList(blast.Hits());

    const Vec3 position = ObjectUtils::GetPosFX(pair.Cell());
    const Ref<Node> charge = PairEffectPool().SpawnFor(kEffectSeconds, GameUtils::PREFAB_TNT_TNT_A, position);
    Dress(charge, "TNT01", pair.first->objImg->picture);
    AudioManager::PlayEffect(SoundCommon::TNTXTNT_ACTION);
    // Holds the position, not the pair, because the wrap-up is due at this same moment and takes
    // the blocks away.
    Timer::After(kHitSeconds, [position] {
        PairEffectPool().SpawnFor(kEffectSeconds - kHitSeconds, GameUtils::PREFAB_TNT_TNT_B, position);
    });
    return kHitSeconds;
}

}  // namespace frelbix
