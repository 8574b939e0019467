#include "turn/drop_manager.h"

#include <algorithm>

#include "board/create_manager.h"
#include "board/global_data_manager.h"
#include "board/hexa_object.h"
#include "board/hexa_object_move_controller.h"
#include "board/object_utils.h"
#include "board/tile_object.h"
#include "core/game_global_data.h"
#include "core/game_utils.h"
#include "core/image_manager.h"
#include "core/pools.h"
#include "core/version.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "level/game_manager.h"
#include "level/game_play.h"
#include "obstacles/warp_hole.h"
#include "services/local_data_manager.h"
#include "ui/ingame/popup_dispatch.h"
#include "ui/ingame/ui_manager.h"

namespace frelbix {
namespace {

using MoveState = HexaObjectMoveController::State;

constexpr float kSinkSeconds = 0.22f;
constexpr float kSinkDistance = 0.5f;
constexpr float kSunkScale = 0.1f;

// None for an empty cell and for a block that cannot fall.
Ref<HexaObjectMoveController> MoverAt(DataPos cell) {
    const Ref<HexaObject> block = BlockAt(cell);
    return block && block->Attr().isDropAble ? block->hexaObjectMoveController : nullptr;
}

template <class Hole>
void LightWarpHole(Ref<TileObject> tile, bool isLit) {
    for (const Ref<Hole>& hole : tile->TopLayerObj->GetAllInTree<Hole>()) hole->SetActive(isLit);
}

// The block itself is already at the warp's other end; a likeness sinks into the entrance.
void CreateImitationBlock(Ref<TileObject> entrance, const HexaObject& block) {
    const Ref<Node> likeness = EffectPool().Spawn(GameUtils::PREFAB_DUMMY_BLOCK, CreateManager::Instance()->Blocks);
    const bool isTop = block.Obstacle() == ObstacleType::TopSpin;
    likeness->Get<Sprite>()->picture = isTop ? ImageManager::Instance()->SpinBlock[1] : block.objImg->picture;
    Tween::KillAll(likeness);
    likeness->localPosition = ObjectUtils::GetRestPos(entrance->Cell());

    Tween::Scale(likeness, kSunkScale, kSinkSeconds);
    Tween::LocalY(likeness, likeness->localPosition.y - kSinkDistance, kSinkSeconds).OnComplete([=] {
        EffectPool().Despawn(likeness);
        LightWarpHole<WarpHole_2>(entrance, false);
    });
}

void ChangeBlockState(DataPos cell, const TileObject& tile) {
    const Ref<CreateManager> board = CreateManager::Instance();
    if (board->CheckAddMakinBlockPosition(cell) && !tile.isFence[SideOf(PositionType::Top)]) {
        return board->MakeNormalBlock_Re(cell);
    }
    // All three are asked, and each picks its own way down, which need not lead here. Most of them are on their way
    // already, so the fences are looked at only for a block that would be asked.
    for (const PositionType direction : {PositionType::Top, PositionType::LeftTop, PositionType::RightTop}) {
        const DataPos above = cell.Step(direction);
        const Ref<HexaObjectMoveController> mover = MoverAt(above);
        if (!mover || mover->currentStateType == MoveState::Moving) continue;
        if (ObjectUtils::IsOpenBetween(cell, above)) mover->FindRoute();
    }
}

// Empty cells do not keep the phase on: one that nothing can reach stays empty. Every block in motion does, also one
// that cannot be told to fall: a brick from a drop table still comes in from above, and may go on down.
void CheckBlockState() {
    const auto blocks = GlobalDataManager::Instance()->BlockDataList.Rows(CreateManager::Instance()->maxPositionY);
    const bool isFalling = std::ranges::any_of(
        blocks, [](const Ref<HexaObject>& block) { return block && block->hexaObjectMoveController->IsInMotion(); });
    if (isFalling) return;
    GameGlobalData.isDropStart = false;
    CreateManager::Instance()->InitCreateTileVelocity();
    SetPhase(EventType::Drop_End);
}

}  // namespace

void DropManager::DropStart() {
    SetPhase(EventType::Drop_Start);
    GameGlobalData.isDropStart = true;
    warpPassages.clear();
}

void DropManager::OnFirstFrame() {
    TimelineManager::Instance()->currentEventTypeRxProp.ObserveEachFrame(this, [this](EventType phase) {
        if (phase == EventType::Destroy_End) DropStart();
    });
}

void DropManager::OnFrame() {
    const Ref<GameManager> game = GameManager::Instance();
    if (Version_FRX::Instance()->isDevVersion) {
        game->CheckQuest();
        GamePlay::Instance()->ShowQuestText();
    }
    if (GameGlobalData.isDropStart) {
        CheckTileList();
        CheckBlockState();
    }

    UIManager::Instance()->BotUIInit();
    if (game->CoinUI->IsActive()) game->CoinText->text = std::to_string(LocalDataManager::Instance()->myCoin);
    DispatchGamePopups();
}

// From the top down, so that a cell which a fall leaves empty waits for the next frame.
void DropManager::CheckTileList() {
    // This runs every frame of a fall, and most cells are full: the registries are asked directly, once a cell. The
    // manager lives at least to the end of the frame, so its handle is checked once.
    const GlobalDataManager& board = *GlobalDataManager::Instance();
    // Each cell's place is counted along with it, since few cells are empty and working it out from the index cost
    // more than looking at the cell.
    const auto blocks = board.BlockDataList.Rows(CreateManager::Instance()->maxPositionY);
    const Ref<HexaObject>* block = blocks.data();
    for (int y = 0; block != blocks.data() + blocks.size(); ++y) {
        for (int x = 0; x < kBoardColumns; ++x, ++block) {
            if (*block) continue;
            const DataPos cell{x, y};
            const Ref<TileObject> tile = board.TileDataList.At(cell);
            if (!tile) continue;
            if (tile->Attr().topLayerType == TopLayerType::Warp_End) {
                PullThroughWarp(tile);
            } else {
                ChangeBlockState(cell, *tile);
            }
        }
    }
}

void DropManager::PullThroughWarp(Ref<TileObject> exit) {
    const auto& entrances = GlobalDataManager::Instance()->StartWarp;
    const auto found = entrances.find(exit->Attr().tileIndex);
    if (found == entrances.end()) return;
    const Ref<TileObject> entrance = TileAt(found->second);
    const Ref<HexaObjectMoveController> mover = MoverAt(found->second);
    if (!entrance || !mover) return;
    // Once in a refill is enough: where an exit leads back to its own entrance, the blocks would circle for ever.
    if (!AddUnique(warpPassages, {mover, found->first})) return;

    mover->AddMovePosition(exit->Cell(), true);
    CreateImitationBlock(entrance, *mover->Get<HexaObject>());
    LightWarpHole<WarpHole_2>(entrance, true);
    LightWarpHole<WarpHole_1>(exit, true);
}

}  // namespace frelbix
