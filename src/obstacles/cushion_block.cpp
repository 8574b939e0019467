#include "obstacles/cushion_block.h"

#include "board/hexa_object.h"
#include "board/object_utils.h"
#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/pools.h"
#include "destruction/destroy_manager.h"

namespace frelbix {
namespace {

constexpr int kPoints = 800;
constexpr float kBurstSeconds = 0.75f;

}  // namespace

void Cushion_Block::SetState() {
    const Ref<HexaObject> block = Block();
    if (isFlag || !block->IsUnlayered()) return;
    // For good: the pass that took it may still hold the pooled block on its list.
    isFlag = true;

    DestroyManager::Instance()->DeleteImmediately(block);
    Award(kPoints);
    ++GameGlobalData.quest_shiled_remove;
    CollectEffectPool().SpawnFor(kBurstSeconds, "FX_Shield", ObjectUtils::GetPosCollectFX(block->Cell()));
    AudioManager::PlayEffect(SoundCommon::CUSHION_BLOCK);
}

}  // namespace frelbix
