// Two wild blocks take the whole board. One beside another special block turns that block's colour into copies of it.
#include "board/create_manager.h"
#include "board/object_utils.h"
#include "board/tile_object.h"
#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "destruction/blast.h"
#include "destruction/block_traits.h"
#include "destruction/pairs/special_pair.h"
#include "destruction/wild_show.h"
#include "engine/timer.h"
#include "match/match_manager.h"

namespace frelbix {
namespace {

// Must stay below kBoardHitSeconds: the blocks are to be marked before the wrap-up takes the list.
constexpr float kBoardMarkSeconds = 2.5f;
constexpr float kBoardHitSeconds = 3.0f;
constexpr float kBoardEffectSeconds = 4.0f;
// On top of the beams' time.
constexpr float kCopiesFireSeconds = 1.4f;

bool IsTakenWithBoard(Ref<HexaObject> block) {
    // A layer is enough to be taken, whatever lies beneath it. Without one, a removable block goes
    // unless it is wild, and a block that is not removable goes only if it is one of the obstacles
    // below.
    if (!block->IsUnlayered()) return true;
    if (block->Attr().isRemoveAble) return block->Type() != BlockType::Rainbow;
    const ObstacleType kind = block->Obstacle();
    return kind == ObstacleType::Lego || kind == ObstacleType::Pierrot || kind == ObstacleType::TopSpin ||
           kind == ObstacleType::Cushion || IsBubbleFish(kind);
}

void MarkBoard(const BlockList& blocks, const std::vector<Ref<TileObject>>& bareTiles) {
    for (const Ref<HexaObject>& block : blocks) {
        const Ref<TileObject> tile = block->Tile();
        // The tile loses its colour only where the block exposes it.
        if (tile && tile->isColorTile && ExposesTile(block)) tile->isDeleteColor = true;
        block->SetDeleteBlock();
    }
    for (const Ref<TileObject>& tile : bareTiles) tile->SetSandTile(ColorType::None, true);
}

// Special blocks and pocket balls of the colour stay what they are.
Ref<HexaObject> Convert(Ref<HexaObject> block, BlockType kind) {
    // Plain blocks are converted. Among the others only a random box is, and it is counted for its
    // quest first.
    if (block->Type() != BlockType::Normal) {
        if (block->Obstacle() != ObstacleType::RandomBox) return block;
        ++GameGlobalData.quest_random_remove;
    }
    return ObjectUtils::ChangeBlock(block, kind, true, true);
}

}  // namespace

float CheckRainBowXRainBow(SpecialPair pair) {
    // Refers to the live match list, so filling it here is what hands the blocks to the wrap-up.
    BlockList& blocks = *MatchManager::Instance()->matchList;
    std::vector<Ref<TileObject>> bareTiles;
    for (const DataPos cell : BoardCellsByColumn()) {
        OpenFences(cell, FenceCase::kAllAround);
        if (const Ref<HexaObject> block = BlockAt(cell)) {
            // A block that is not taken also shields its tile, since bare tiles are looked for
            // only in cells without a block.
            if (IsTakenWithBoard(block)) blocks.push_back(block);
        } else if (const Ref<TileObject> tile = TileAt(cell); tile && IsCoveredTile(tile->Type())) {
            bareTiles.push_back(tile);
        }
    }

    AudioManager::PlayEffect(SoundCommon::WILD_WILD_ACTION);
    EffectPool().SpawnFor(kBoardEffectSeconds, "FX_BlockWxWAction", ObjectUtils::GetPosFX(pair.Cell()));
    // The blocks are listed at once but marked only now. The lambda copies the list, though the
    // name is a reference, so it does not depend on later changes.
    Timer::After(kBoardMarkSeconds, [blocks, bareTiles] { MarkBoard(blocks, bareTiles); });
    return kBoardHitSeconds;
}

float CheckRainBowXSpecial(SpecialPair pair, Callback onConverted) {
    const Ref<MatchManager> match = MatchManager::Instance();
    const Ref<HexaObject> partner = pair.PartnerOf(BlockType::Rainbow);
    pair.OfKind(BlockType::Rainbow)->SetDeleteBlock();
    // Without the flag the partner does not count as special in ScoreUnlessChained, and the
    // wrap-up can list it as a plain block.
    partner->Attr().isSpecialBlock = false;

    // The partner comes first and gets the first beam. It may turn up again in the search by
    // colour, hence AddUnique.
    BlockList targets{partner};
    for (const Ref<HexaObject>& block : RemovableOfColor(BoardBlocksByColumn(), partner->Color())) {
        AddUnique(targets, block);
    }
    match->rainBowDelay = WildShow::BeamSeconds(targets) + kCopiesFireSeconds;
    // Each arriving beam adds its block to the match list, so the list is complete only after the
    // last one. The burst reports that through onConverted.
    match->StartRoutine(PlayWildShow({
        .cell = pair.Cell(),
        .targets = targets,
        .onBeamArrives = [match, kind = partner->Type()](
                             Ref<HexaObject> block) { match->matchList->push_back(Convert(block, kind)); },
        .onBurst = std::move(onConverted),
    }));
    return match->rainBowDelay;
}

}  // namespace frelbix
