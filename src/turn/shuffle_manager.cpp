#include "turn/shuffle_manager.h"

#include <algorithm>

#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/object_utils.h"
#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/sound_common.h"
#include "core/timeline_manager.h"
#include "engine/draw/sprite.h"
#include "engine/node_state.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "turn/deal.h"
#include "turn/hint_manager.h"

namespace frelbix {
namespace {

constexpr int kBlocksInAMatch = 3;

constexpr float kBannerOffScreen = 1000;
constexpr float kSlideSeconds = 0.3f;
constexpr float kBannerSeconds = 1.0f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kFadeOutLead = 0.3f;  // the blocks change places before they have quite faded

bool CanLeaveItsCell(const HexaObject& block) {
    return block.Attr().isRemoveAble && (block.IsUnlayered() || block.IsBubble());
}

bool IsAlwaysDealt(const HexaObject& block) {
    return block.Attr().isShuffleAble && CanLeaveItsCell(block);
}

// The player has earned these places or must work around them, so they move only when nothing else helps.
bool IsDealtAsLastResort(const HexaObject& block) {
    if (block.Attr().isSpecialBlock && CanLeaveItsCell(block)) return true;
    if (!block.IsUnlayered()) return false;
    if (block.Obstacle() == ObstacleType::PocketBall) return block.Attr().isRemoveAble;
    return block.Obstacle() == ObstacleType::TopSpin || block.Obstacle() == ObstacleType::Cushion;
}

// A block that a level put outside its tiles takes no part in the game, so dealing it would spoil the deal.
BlockList Collect(bool (*isWanted)(const HexaObject&)) {
    BlockList blocks = BoardBlocksByColumn();
    std::erase_if(blocks, [&](Ref<HexaObject> block) { return !block->Tile() || !isWanted(*block); });
    return blocks;
}

bool AnyCell(const BlockList& blocks, bool (*test)(DataPos)) {
    return std::ranges::any_of(blocks, [&](Ref<HexaObject> block) { return test(block->Cell()); });
}

// There are enough blocks of one colour, and there is room for them.
bool CouldMakeMatch(const BlockList& blocks) {
    const auto hasEnough = [&](ColorType color) {
        return std::ranges::count(blocks, color, [](Ref<HexaObject> block) { return block->Color(); }) >=
               kBlocksInAMatch;
    };
    return std::ranges::any_of(kRealColors, hasEnough) && AnyCell(blocks, ObjectUtils::isStreak);
}

// Two special blocks could come together, or a lone wild block could find a partner.
bool CouldMakePair(const BlockList& blocks, const BlockList& lastResort) {
    const auto specials =
        std::ranges::count_if(lastResort, [](Ref<HexaObject> block) { return block->Attr().isSpecialBlock; });
    const bool isLoneWild = lastResort.size() == 1 && lastResort.front()->Type() == BlockType::Rainbow;
    return (specials > 1 || isLoneWild) && AnyCell(blocks, ObjectUtils::isStreakForSpecial);
}

// Empty when no shuffle could help.
BlockList BlocksToDeal() {
    BlockList blocks = Collect(IsAlwaysDealt);
    if (CouldMakeMatch(blocks)) return blocks;

    const BlockList lastResort = Collect(IsDealtAsLastResort);
    for (const Ref<HexaObject>& block : lastResort) AddUnique(blocks, block);
    return CouldMakeMatch(blocks) || CouldMakePair(blocks, lastResort) ? blocks : BlockList();
}

// Files the blocks at their new cells; their views stay behind.
bool OnShuffleAble(const BlockList& blocks) {
    Hex::Cells cells;
    for (const Ref<HexaObject>& block : blocks) cells.push_back(Hex::CellAt(block->Cell()));

    BoardSnapshot board;
    if (!DealPlayableBoard(board, cells, Random::Rules())) return false;
    for (const Hex::Cell cell : cells) {
        if (board[cell].block) CreateManager::Instance()->ConvertBlockData(board[cell].block->Cell(), Hex::PosOf(cell));
    }
    return true;
}

void Fade(const HexaObject& block, Color to) {
    Tween::Tint(block.RestingView(), to, kFadeSeconds).Ease(InOutQuad);
    if (block.IsBubble() && block.LayerImg) Tween::Tint(block.LayerImg->node, to, kFadeSeconds).Ease(InOutQuad);
}

}  // namespace

void ShuffleManager::OnCreate() {
    SetActive(*ShuffleText, false);
    SetActive(*shuffleCaption, false);
}

void ShuffleManager::InitShuffle() {
    HintManager::Instance()->StopHint();
    SetPhase(EventType::Shuffle_Start);
    const BlockList blocks = BlocksToDeal();
    if (!blocks.empty() && OnShuffleAble(blocks)) {
        StartRoutine(SettingColor(blocks));
    } else {
        SetPhase(EventType::Shuffle_Fail);
    }
}

bool ShuffleManager::isShuffle() {
    HintManager::Instance()->StopHint();
    // Enough blocks are no proof of a playable deal. When one has just been sought in vain, extra moves would be sold
    // for a dead board.
    return CurrentPhase() != EventType::Shuffle_Fail && !BlocksToDeal().empty();
}

Routine ShuffleManager::SlideBanner() {
    SetActive(*ShuffleText, true);
    LocalPosition(*ShuffleText) = {-kBannerOffScreen, 0, 0};
    Tween::LocalX(ShuffleText, 0, kSlideSeconds).Ease(InCirc);
    co_await Seconds(kBannerSeconds);
    Tween::LocalX(ShuffleText, kBannerOffScreen, kSlideSeconds).Ease(OutCirc);
    co_await Seconds(kSlideSeconds);
}

Routine ShuffleManager::SettingColor(BlockList dealtBlocks) {
    ++GameGlobalData.NUMBER_OF_SHUFFLES;
    AudioManager::PlayEffect(SoundCommon::SHUFFLE_TIME);
    SetActive(*shuffleCaption, true);
    co_await SlideBanner();

    for (const Ref<HexaObject>& block : dealtBlocks) Fade(*block, kTransparent);
    co_await Seconds(kFadeOutLead);

    for (const Ref<HexaObject>& block : dealtBlocks) {
        LocalPosition(*block->node) = ObjectUtils::GetRestPos(block->Cell());
        Fade(*block, kWhite);
    }
    SetActive(*ShuffleText, false);
    SetActive(*shuffleCaption, false);
    co_await Seconds(kFadeSeconds);

    SetPhase(EventType::Shuffle_End);
    HintManager::Instance()->ResetHintList();
}

}  // namespace frelbix
