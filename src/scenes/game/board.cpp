#include "board/create_manager.h"
#include "board/object_utils.h"
#include "core/image_manager.h"
#include "core/pools.h"
#include "core/publish_setting.h"
#include "core/timeline_manager.h"
#include "engine/node.h"
#include "scenes/game/game_scene.h"
#include "scenes/templates/block_template.h"
#include "scenes/templates/tile_template.h"

namespace frelbix {
namespace {

// Nine columns fill the canvas to its edges; this leaves room for the rim.
constexpr float kBoardScale = 0.97f;
constexpr DataPos kMiddleCell{2, 8};
constexpr float kTileDepth = 5;

}  // namespace

void BuildBoard(const GameStage& stage) {
    stage.managers->Add<TimelineManager>();
    stage.managers->Add<PublishSetting>();
    stage.managers->Add<ImageManager>();
    stage.managers->Add<GlobalDataManager>();

    const Ref<Node> board = Node::Create("Board");
    board->localScale = Vec2(kBoardScale);
    board->localPosition.x = -ObjectUtils::GetPos(kMiddleCell).x * kBoardScale;

    const Ref<CreateManager> creator = stage.managers->Add<CreateManager>();
    creator->backgroundTiles = board->AddChild("Tiles");
    creator->backgroundTiles->localPosition.z = kTileDepth;
    creator->Blocks = board->AddChild("Blocks");
    // What these spawn is placed by cell, like the blocks.
    for (Pool* pool : {&BlockPool(), &EffectPool(), &PairEffectPool(), &CollectEffectPool()}) {
        pool->node->SetParent(board);
    }

    RegisterBlockTemplates();
    RegisterTileTemplate();
}

}  // namespace frelbix
