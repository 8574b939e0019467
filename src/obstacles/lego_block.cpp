/*
 * Takes a brick apart one layer per hit. SetImage sets the layer count and raises the guard;
 * SetState lowers the count, then either redraws the brick or goes through Finish, and throws
 * splinters in both cases.
 */
#include "obstacles/lego_block.h"

#include <algorithm>

#include "board/hexa_object.h"
#include "board/object_utils.h"
#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/image_manager.h"
#include "core/pools.h"
#include "destruction/destroy_manager.h"

namespace frelbix {
namespace {

constexpr int kPoints = 300;
constexpr float kSplinterSeconds = 0.5f;

// By the layers that the hit leaves; the last also serves anything thicker.
constexpr std::array kSplinters = {"FX_WoodBlock05", "FX_WoodBlock04", "FX_WoodBlock03", "FX_WoodBlock02",
                                   "FX_WoodBlock01"};

}  // namespace

void Lego_Block::SetImage() {
    // A negative modeIndex counts as 0, a brick of one layer.
    legoIndex = std::max(Block()->Attr().modeIndex, 0);
    ShowLayers();
    Guard();
}

void Lego_Block::SetState(bool isDuple) {
    if (isFlag) return;
    if (!isDuple) Block()->InitBlock();
    isFlag = true;
    if (legoIndex < 0) return;

    --legoIndex;
    AudioManager::PlayEffect(SoundCommon::LEGO_BLOCK);
    if (legoIndex < 0) {
        Finish();
    } else {
        ShowLayers();
    }
    // A brick of four layers goes from legoIndex 3 to 2, so entry 3, FX_WoodBlock02, plays; the
    // last layer uses entry 0.
    const char* splinters = kSplinters[std::min<std::size_t>(legoIndex + 1, kSplinters.size() - 1)];
    CollectEffectPool().SpawnFor(kSplinterSeconds, splinters, ObjectUtils::GetPosFX(Block()->Cell()));
    GuardAfterHit();
}

void Lego_Block::ShowLayers() const {
    const PictureList& pictures = ImageManager::Instance()->LegoBlock;
    Block()->ShowPicture(pictures[std::min(legoIndex, pictures.Size() - 1)]);
}

void Lego_Block::Finish() const {
    ++GameGlobalData.quest_legoblock_remove;
    // Runs for a paired rocket hit too, even though SetState skips its own InitBlock then.
    Block()->InitBlock();
    CountForGoals();
    DestroyManager::Instance()->ShowDestroyEffectAndDespawnBlock(Block(), false);
    Award(kPoints);
}

}  // namespace frelbix
