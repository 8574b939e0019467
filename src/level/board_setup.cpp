#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/object_utils.h"
#include "board/tile_object.h"
#include "core/game_global_data.h"
#include "engine/node.h"
#include "engine/random.h"
#include "level/game_manager.h"
#include "level/game_options.h"
#include "level/game_play.h"
#include "level/level_plan.h"
#include "obstacles/pocket_block.h"
#include "platform/log.h"
#include "turn/move_manager.h"
#include "ui/ingame/tutorial_manager.h"

namespace frelbix {
namespace {

constexpr float kZoomedScale = 1.1f;

// Blocks that are still colourless match nothing, so only the painted ones and the level's fixed colours can object.
void PaintWithoutMatch(HexaObject& block, const std::vector<ColorType>& colors) {
    // A pocket ball only takes part in matches once it has been shown in a colour.
    const auto paint = [&block](ColorType color) {
        block.Attr().colorType = color;
        block.ChangeColor(color);
    };
    std::vector<ColorType> fitting;
    for (const ColorType color : colors) {
        paint(color);
        if (!ObjectUtils::isStreak_1(block.Cell())) fitting.push_back(color);
    }
    paint(Random::Rules().Pick(fitting.empty() ? colors : fitting));
}

}  // namespace

void GameManager::OnCreate() {
    GamePlay::InitQuestCount();
    InitBooster();
    ReadOptions();
    ParseBunnyMoveAblity();
    TimelineManager::Instance()->currentEventTypeRxProp.ObserveEachFrame(
        this, [this](EventType phase) { OnPhaseChanged(phase); });
}

void GameManager::GameStart(const LevelPlan& plan) {
    givenMoveCount = MoveManager::Instance()->moveCount;
    JackBlockList.clear();
    // With no colours known yet, the random blocks spawn colourless and wait for the no-match pass.
    GameGlobalData.randomColorList.clear();

    CreateManager& board = *CreateManager::Instance();
    SetNextMapInit();
    board.SetBackgroundTiles(plan.tiles);
    board.SetBlockDropStatPositions(plan.tiles);
    GlobalDataManager::Instance()->BlockDataList.Clear();
    board.SetBlocks(plan.blocks);
    if (GameGlobalData.GAME_MODE == GAME_POGOSTIC) SettingPogoTile();

    PrepareBoard(plan);
    SettingRandomRate(plan.randomData);
    SettingFenceData(plan.fenceData);
    SettingFendeDataDetail();
    if (!IsTestPlay()) TutorialManager::Instance()->firstCheckTutorial(GameGlobalData.NowPlayLevel);
}

// What the main board and a sub-board both need once their blocks are in the registry.
void GameManager::PrepareBoard(const LevelPlan& plan) {
    if (!plan.queuedDrops.empty()) dropAddList = plan.queuedDrops;
    poketIndex = 0;
    SettingMode();
    SettingDropRate(plan.dropTable);
    SettingDoNotMatch();
}

void GameManager::SettingMode() {
    PocketList = BoardBlocksByColumn();
    std::erase_if(PocketList, [](Ref<HexaObject> block) { return block->Obstacle() != ObstacleType::PocketBall; });
    SetPoketIndex();
}

void GameManager::SetPoketIndex() {
    ++poketIndex;
    for (const Ref<HexaObject>& ball : PocketList) {
        if (ball->Attr().modeIndex != poketIndex) continue;
        Pocket_Block& pocket = *ball->Get<Pocket_Block>();
        pocket.isActive = true;
        pocket.SetActive();
    }
}

void GameManager::SettingDoNotMatch() {
    std::vector<ColorType> colors = GameGlobalData.randomColorList;
    for (const Ref<HexaObject>& block : BoardBlocksByColumn()) {
        if (block->Color() != ColorType::Random) continue;
        if (colors.empty()) {
            Log::Warning("[GamePlay] The drop rates name no colour; random blocks take all seven");
            colors.assign(kRealColors.begin(), kRealColors.end());
        }
        PaintWithoutMatch(*block, colors);
    }
}

void GameManager::SetScale(bool zoomed) {
    const Vec2 scale(zoomed ? kZoomedScale : 1.0f);
    for (const Ref<Node>& layer : effectLayers) layer->localScale = scale;
    // A sub-board was given its own zoom when the boards were lined up.
    if (showedSubLevelCount == 0) BlocksObject->localScale = TilesObject->localScale = scale;
}

void GameManager::InitTile() {
    for (const Ref<TileObject>& tile : BoardTilesByRow()) tile->InitTile();
}

void GameManager::SetNextMapInit() {
    GlobalDataManager::Instance()->TileDataList.Clear();
}

}  // namespace frelbix
