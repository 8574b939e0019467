/*
 * Looks over the live state of a level and throws a std::runtime_error with the first fault it
 * finds. AuditTurn checks what the game records: cells, queues, moves, coins and tools.
 * AuditStillBoard runs it first, then goes on to what is drawn and what is still out of the pools,
 * which needs the effects of the turn to have ended. Neither asks whether the board is ready, so a
 * caller must see IsBoardWaiting hold first.
 */
#include "soak/audit.h"
#include "engine/node.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/hexa_object_move_controller.h"
#include "board/object_utils.h"
#include "board/tile_object.h"
#include "core/game_global_data.h"
#include "core/pools.h"
#include "core/popup_define.h"
#include "core/scene_names.h"
#include "destruction/destroy_manager.h"
#include "drive/screen_state.h"
#include "goals/goal_manager.h"
#include "level/tool.h"
#include "match/match_manager.h"
#include "platform/platform.h"
#include "platform/system_sheets.h"
#include "services/local_data_manager.h"
#include "turn/hint_manager.h"
#include "turn/move_manager.h"
#include "turn/possible_moves.h"

namespace frelbix {
namespace {

// A block at rest stands a little above its cell's position.
constexpr float kMostOffset = 2 * ObjectUtils::kBlockLift;

// Pooled objects that stay out for as long as the level, or that come and go while it waits.
constexpr std::string_view kLastingObjects[] = {"Tile", "WarpHole"};

// Only the formatting waits for a failure. The caller evaluates the arguments each time, so they
// must be valid when the condition holds as well.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
    if (!holds) throw std::runtime_error(fmt::format(fault, std::forward<Args>(args)...));
}

// Reads the block's name before the condition is tested, so the cell must hold a block even when
// nothing is wrong. AuditFiling and AuditLooks are called only for cells where BlockAt found one.
void RequireOfBlock(bool holds, DataPos cell, std::string_view fault) {
    Require(holds, "the {} at ({}, {}) {}", BlockAt(cell)->node->name, cell.x, cell.y, fault);
}

void AuditFiling(DataPos cell, const HexaObject& block) {
    RequireOfBlock(block.Cell() == cell, cell, "belongs to another cell");
    RequireOfBlock(static_cast<bool>(TileAt(cell)), cell, "has no tile");
    RequireOfBlock(BlockPool().IsSpawned(block.node), cell, "is back in its pool");
    RequireOfBlock(!block.hexaObjectMoveController->IsInMotion(), cell, "is still falling");
    RequireOfBlock(!block.isDeleting, cell, "is half destroyed");
}

bool IsHinted(const HexaObject& block) {
    const std::optional<HintList>& hint = HintManager::Instance()->nowHintList;
    return hint && (hint->moveBlock.Get() == &block || hint->targetBlock.Get() == &block);
}

// The scale is the one in the world, so a shrunken parent hides its children too. A null view
// counts as not shown, and so does a scale of exactly 0.5.
bool IsShown(Ref<Node> view) {
    return view && view->IsActiveInTree() && view->WorldPlacement().scale.x > 0.5f;
}

void AuditLooks(DataPos cell, const HexaObject& block) {
    const float offset = Distance(block.node->localPosition, ObjectUtils::GetPos(cell));
    RequireOfBlock(offset <= kMostOffset || IsHinted(block), cell, "is drawn away from its cell");
    RequireOfBlock(std::ranges::any_of(block.node->Children(), IsShown), cell, "does not show");
    RequireOfBlock(!block.HasPeelableLayer() || IsShown(block.LayerObject), cell, "does not show its layer");
    RequireOfBlock(!block.isFlag, cell, "is still guarded against hits");
    // The tile needs no null test here, because AuditFiling has already required one under each
    // block by the time AuditStillBoard looks at the drawing.
    RequireOfBlock(!TileAt(cell)->SpecialEffectObj->IsActive(), cell, "is still marked for destruction");
}

// AuditFiling goes from the board to the pool, and this goes back from the pool to the board. Of
// two spawned blocks that name the same cell, BlockAt can return only one, so the other is
// reported.
void AuditPools() {
    for (const Ref<Node>& object : BlockPool().Spawned()) {
        const Ref<HexaObject> block = object->Get<HexaObject>();
        if (!block) continue;  // an arrow of the pogo path
        Require(BlockAt(block->Cell()) == block, "a {} from ({}, {}) is out of its pool, but not on the board",
                object->name, block->Cell().x, block->Cell().y);
    }
    // Here an object may stay out only if its name contains one of kLastingObjects, at any place
    // in the name.
    for (const Pool* pool : {&GameUIPool(), &EffectPool(), &PairEffectPool(), &CollectEffectPool(), &GoodsPool()}) {
        for (const Ref<Node>& object : pool->Spawned()) {
            const auto isNamed = [&](std::string_view part) { return object->name.find(part) != std::string::npos; };
            Require(std::ranges::any_of(kLastingObjects, isNamed), "{} never went back to its pool", object->name);
        }
    }
}

}  // namespace

bool IsBoardWaiting() {
    return Scene::Name() == kGameScene && !POPUP_DEFINE.IsDisplayed() && ThePlatform().systemSheets->waiting.empty() &&
           IsWaitingForPlayer();
}

void AuditTurn() {
    for (const DataPos cell : CellsByRow()) {
        if (const Ref<HexaObject> block = BlockAt(cell)) AuditFiling(cell, *block);
    }
    Require(DestroyManager::Instance()->_deleteList.empty(), "blocks still wait to be destroyed");
    Require(MatchManager::Instance()->effectSpecialList.empty(), "a special block is still firing");
    Require(MoveManager::Instance()->moveCount > 0, "the board takes input with no moves left");
    Require(!AvailableMoves().empty(), "the board takes input, but there is no move");
    Require(LocalDataManager::Instance()->myCoin >= 0, "coins were spent on credit");
    for (const Tool tool : kTools) Require(Tools::Stock(tool) >= 0, "the {} was used on credit", Tools::Name(tool));
}

// The early return skips the looks, the pools and the goals, but not AuditTurn, which has run by
// then.
void AuditStillBoard() {
    AuditTurn();
    // An armed tool and a tutorial step mark blocks, and keep their pointers out.
    if (GameGlobalData.isUseInGameItem || GameGlobalData.isTutorial) return;
    for (const DataPos cell : CellsByRow()) {
        if (const Ref<HexaObject> block = BlockAt(cell)) AuditLooks(cell, *block);
    }
    AuditPools();
    Require(!GoalManager::Instance()->isMissionSuccess(), "the goals are met, but the level goes on");
}

}  // namespace frelbix
