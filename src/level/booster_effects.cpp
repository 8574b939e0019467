// What the boosters do to the board: each turns a block into a special one, and the wild block can be set off.
#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/object_utils.h"
#include "board/special_creation.h"
#include "core/audio_manager.h"
#include "destruction/destroy_manager.h"
#include "destruction/wild_show.h"
#include "engine/random.h"
#include "engine/timer.h"
#include "level/game_manager.h"

namespace frelbix {
namespace {

constexpr float kCreationSeconds = 0.5f;

// Hands back the block that `ChangeBlock` returns; callers go on with that one, not with the block
// they passed in.
Ref<HexaObject> Convert(Ref<HexaObject> block, BlockType type, float effectSeconds = kCreationSeconds) {
    AudioManager::PlayEffect(SoundCommon::START_BOOSTER);
    const Ref<HexaObject> special = ObjectUtils::ChangeBlock(block, type, false, false);
    PlayCreationEffect(*special, effectSeconds);
    return special;
}

// Only the show: whoever asked for it starts the destroy pass.
Routine ShowRainbowEffect(Ref<HexaObject> rainbowBlock, BlockList targets) {
    // Not a coroutine itself: the block is marked, hidden and queued for deletion as soon as this
    // is called, before the show it returns is started.
    rainbowBlock->SetDeleteBlock();
    rainbowBlock->SetActive(false);
    DestroyManager::Instance()->_deleteList.push_back(rainbowBlock);
    return PlayWildShow({.cell = rainbowBlock->Cell(), .targets = std::move(targets)});
}

}  // namespace

void GameManager::ChangeWildBlock(Ref<HexaObject> changeBlock) {
    Convert(changeBlock, BlockType::Rainbow);
}

// There is no turtle without a colour.
void GameManager::ChangeTrutleBlock(Ref<HexaObject> changeBlock) {
    if (IsRealColor(changeBlock->Color())) Convert(changeBlock, BlockType::Star);
}

void GameManager::ChangeTNTBlock(Ref<HexaObject> changeBlock) {
    Convert(changeBlock, BlockType::Triangle);
    AudioManager::PlayEffect(SoundCommon::ROCKET_CREATIVE);
}

void GameManager::ChangeBoomerangBlock(Ref<HexaObject> changeBlock) {
    Convert(changeBlock, BlockType::Fly);
}

void GameManager::ChangeRocketBlock(Ref<HexaObject> changeBlock) {
    // The effect lasts 1 second here, twice the usual time. The rocket stays hidden for the first
    // half and appears after 0.5 seconds, while the effect is still running.
    const Ref<HexaObject> rocket = Convert(changeBlock, Random::Rules().Pick(kRocketTypes), 2 * kCreationSeconds);
    rocket->SetActive(false);
    Timer::After(kCreationSeconds, [rocket] { rocket->SetActive(true); });
}

void GameManager::EffectUFO(Ref<HexaObject> UFOBlock, BlockList* blockList) {
    const BlockList board = BoardBlocksByRow();
    std::vector<ColorType> colors;
    for (const Ref<HexaObject>& block : board) {
        // Each colour enters the draw once, however many blocks wear it.
        if (block->Color() != ColorType::None) AddUnique(colors, block->Color());
    }
    // Without a coloured block nothing happens: `UFOBlock` stays on the board and `blockList` is
    // unchanged.
    if (colors.empty()) return;

    const BlockList targets = RemovableOfColor(board, Random::Rules().Pick(colors));
    // The list is optional. Targets are added behind what it already holds, before the show
    // starts, so the caller has them on return.
    if (blockList) std::ranges::copy(targets, std::back_inserter(*blockList));
    StartRoutine(ShowRainbowEffect(UFOBlock, targets));
}

}  // namespace frelbix
