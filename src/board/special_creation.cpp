// A match leaves a special block behind. The block is filed at once, and stays hidden while an effect builds it up.
#include "board/special_creation.h"

#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/object_utils.h"
#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/game_utils.h"
#include "core/image_manager.h"
#include "core/pools.h"
#include "core/timeline_manager.h"
#include "destruction/destroy_manager.h"
#include "engine/draw/sprite.h"
#include "engine/node.h"
#include "engine/timer.h"
#include "level/score_manager.h"

namespace frelbix {
namespace {

constexpr float kCompletionSeconds = 0.5f;
// Outlasts the longest hiding time of 0.633 seconds, so the effect still covers the moment when
// the block appears.
constexpr float kEffectSeconds = 1;

struct Creation {
    int points;
    float hiddenSeconds;
    std::string_view effect;
    std::string_view lookAlike;  // the effect's sprite that stands in for the block
};

// From Fly to Rainbow.
constexpr Creation kCreations[] = {
    {120, 0.3f, GameUtils::PREFAB_BLOCK_2X2_CREATION, "Boomerang"},
    {200, 0.633f, GameUtils::PREFAB_TURTLE_CREATION},
    {100, 0.5f, GameUtils::PREFAB_ROCKET_CREATION, "BlockRocet/Rocet"},
    {100, 0.5f, GameUtils::PREFAB_ROCKET_CREATION_RIGHT, "BlockRocet/Rocet"},
    {100, 0.5f, GameUtils::PREFAB_ROCKET_CREATION_LEFT, "BlockRocet/Rocet"},
    {150, 0.467f, GameUtils::PREFAB_TNT_CREATION, "BlockTNT/tnt_b"},
    {300, 0, GameUtils::PREFAB_WILD_CREATION},
};

// Special blocks and pocket balls are removed by a different call from the rest, so a new kind of
// block has to be sorted here.
void MakeWay(Ref<HexaObject> block) {
    if (block->Attr().isSpecialBlock || block->Obstacle() == ObstacleType::PocketBall) {
        DestroyManager::Instance()->DeleteImmediately(block);
    } else {
        DestroyManager::Instance()->DeleteImmediately1(block);
    }
}

}  // namespace

void PlayCreationEffect(const HexaObject& block, float seconds) {
    // The type is the index itself, so this holds only for the types from Fly to Rainbow, and the
    // rows must keep the order of the enum.
    const Creation& creation = kCreations[static_cast<int>(block.Type())];
    const bool comesInColors = block.Type() == BlockType::Star;
    // The star's effect exists by colour, so without a real colour there is none to show.
    if (comesInColors && !IsRealColor(block.Color())) return;

    const std::string name = GameUtils::ColorVariant(creation.effect, comesInColors ? block.Color() : ColorType::None);
    const Ref<Node> effect = EffectPool().SpawnFor(seconds, name, ObjectUtils::GetPosFX(block.Cell()));
    if (creation.lookAlike.empty()) return;
    // The rockets' effects turn the upright one onto their axis.
    const BlockType shown = IsRocket(block.Type()) ? BlockType::Stripe1 : block.Type();
    effect->Find(creation.lookAlike)->Get<Sprite>()->picture =
        ImageManager::Instance()->SpecialPicture(shown, block.Color());
}

void CreateManager::MakeSpecialBlock(ColorType colorType, BlockType blockType, const BlockList& sourceBlocks,
                                     DataPos cell, Callback OnComplete) {
    // Started before anything can return, so the callback comes after half a second even when no
    // special block is made.
    if (OnComplete) Timer::After(kCompletionSeconds, std::move(OnComplete));

    const Ref<HexaObject> old = BlockAt(cell);
    // A block under a rope, slime or any other layer keeps its cell, and the match leaves nothing
    // there.
    if (old && !old->IsUnlayered()) return;
    if (old) MakeWay(old);

    SetPhase(EventType::MakingSpecialBlock_Start);
    const Ref<HexaObject> special = SpawnBlocks(cell, {blockType, colorType});
    // The pool may hand out an object that was cleared a moment ago and is still on the list; left
    // there, the new block could be cleared in its place.
    std::erase(DestroyManager::Instance()->_deleteList, special);
    for (const Ref<HexaObject>& source : sourceBlocks) {
        // The pool may have handed out the very object that made way.
        if (source != special) DestroyManager::ShowSpecialEffectMatch(source, special->node);
    }

    const Creation& creation = kCreations[static_cast<int>(blockType)];
    GameGlobalData.CountSpecialCreated(blockType);
    // The old block may be none here, when the cell was empty.
    ScoreManager::Instance()->AddScore(creation.points, old, false);
    AudioManager::PlayEffect(SoundCommon::ROCKET_CREATIVE);
    PlayCreationEffect(*special, kEffectSeconds);
    // Only the last row has no hiding time, and its block is in sight from the start.
    if (creation.hiddenSeconds == 0) return;
    // Hides the views only; the block is already filed and takes up its cell. A rocket comes into
    // sight after 0.5 seconds, halfway through its effect of one second.
    special->SetActive(false);
    Timer::After(creation.hiddenSeconds, [special] { special->SetActive(true); });
}

}  // namespace frelbix
