/*
 * Collects what the game's managers hold into JSON. ReportState gives the fields that apply in any
 * scene and, in the game scene alone, adds those of the level with its goals, blocks and tiles.
 * ReportWidgets is separate and lists what is visible at the moment of the call. Board cells that
 * hold nothing are left out, so an entry is known by its x and y and not by its place in the
 * array.
 */
#include "drive/state_report.h"

#include "board/global_data_manager.h"
#include "board/hexa_object.h"
#include "board/tile_object.h"
#include "core/game_global_data.h"
#include "core/popup_define.h"
#include "core/scene_names.h"
#include "engine/game_time.h"
#include "engine/node.h"
#include "engine/widgets/widget_events.h"
#include "goals/goal_manager.h"
#include "level/game_manager.h"
#include "level/score_manager.h"
#include "platform/log.h"
#include "services/local_data_manager.h"
#include "services/records/record_json.h"
#include "turn/move_manager.h"

namespace frelbix {
namespace {

using Field = std::pair<std::string_view, Json>;

// An object of these fields in this order. A braced list of pairs makes each pair an array of its own first, and an
// answer on a level holds a few hundred objects: building and copying it cost about 4% of level 1's autoplay.
Json ObjectOf(std::initializer_list<Field> fields) {
    Json object = Json::object();
    // The object of an ordered JSON value is a vector of pairs underneath, which is why it can
    // reserve. Its emplace keeps the first of two equal keys, so a name given twice would lose its
    // second value.
    auto& inOrder = object.get_ref<Json::object_t&>();
    inOrder.reserve(fields.size());
    // The elements of an initializer list are constant, so the value is copied here and cannot be
    // moved.
    for (const auto& [key, value] : fields) inOrder.emplace(std::string(key), Json(value));
    return object;
}

Json ReportBlocks() {
    Json blocks = Json::array();
    for (const DataPos cell : CellsByRow()) {
        const Ref<HexaObject> block = GlobalDataManager::Instance()->BlockDataList.At(cell);
        if (!block) continue;
        const HexaObjectAttribute& attributes = block->Attr();
        blocks.push_back(ObjectOf({{"x", cell.x},
                                   {"y", cell.y},
                                   {"type", attributes.blockType},
                                   {"color", attributes.colorType},
                                   {"obstacle", attributes.obstacleType},
                                   {"layer", attributes.obstacleLayerType},
                                   {"mode", attributes.modeIndex}}));
    }
    return blocks;
}

Json ReportTiles() {
    Json tiles = Json::array();
    for (const DataPos cell : CellsByRow()) {
        const Ref<TileObject> tile = GlobalDataManager::Instance()->TileDataList.At(cell);
        if (!tile) continue;
        Json fences = Json::array();
        // The array has an entry for every side, so its index is the side. A side without a fence
        // gives 0, whatever its fenceType holds.
        for (int side = 0; side < kSideCount; ++side) fences.push_back(tile->isFence[side] ? tile->fenceType[side] : 0);
        tiles.push_back(ObjectOf({{"x", cell.x},
                                  {"y", cell.y},
                                  {"type", tile->Type()},
                                  {"top", tile->Attr().topLayerType},
                                  {"index", tile->Attr().tileIndex},
                                  {"fences", fences}}));
    }
    return tiles;
}

Json ReportLevel() {
    Json goals = Json::array();
    for (const GoalSlot& slot : GoalManager::Instance()->ShownSlots()) goals.push_back(slot.Shown());
    return {{"level", GameGlobalData.NowPlayLevel},
            {"phase", PhaseName(CurrentPhase())},
            {"gameState", GameGlobalData.INGAME_STATE},
            {"moves", MoveManager::Instance()->moveCount},
            {"score", ScoreManager::Instance()->currentScore},
            {"combo", GameManager::Instance()->ComboCount},
            {"goals", goals},
            {"blocks", ReportBlocks()},
            {"tiles", ReportTiles()}};
}

// `steps` is the number of steps to a unit: Tidy(12.3456, 10) rounds 123.456 to 123 and gives
// 12.3. With 1e6, a sixtieth of a second comes out as 0.016667.
double Tidy(double value, double steps) {
    return std::round(value * steps) / steps;
}

}  // namespace

Json ReportState() {
    const LocalDataManager& saved = *LocalDataManager::Instance();
    Json state = {{"scene", Scene::Name()},
                  {"time", Tidy(Time::Now(), 1e6)},
                  {"errors", Log::ErrorCount()},
                  {"popup", POPUP_DEFINE.POPUP_STATE},
                  {"reached", saved.myLevel},
                  {"coins", saved.myCoin},
                  {"tools",
                   {{"punchgun", saved.punchGunCount},
                    {"scissor", saved.scissorCount},
                    {"netgun", saved.netGunCount},
                    {"dart", saved.dartCount},
                    {"sandshovel", saved.sandShovelCount}}}};
    // The level's managers are asked in the game scene only; elsewhere the answer simply lacks
    // these fields.
    if (Scene::Name() == kGameScene) MoveFields(state, ReportLevel());
    return state;
}

// `from` is taken by value so that its fields can be moved out; a caller that passes a named
// object without std::move pays for a copy. A replaced field keeps its old place: {"a": 1, "b": 2}
// with {"a": 3} becomes {"a": 3, "b": 2}.
void MoveFields(Json& into, Json from) {
    for (auto& [key, value] : from.items()) into[key] = std::move(value);
}

Json ReportWidgets() {
    Json widgets = Json::array();
    for (const WidgetInfo& widget : VisibleWidgets()) {
        const Vec2 corner = widget.rect.min, size = widget.rect.Size();
        // The list becomes an object because each entry is a pair that begins with a string, while
        // the four numbers of "rect" become an array. They are the least corner and then the size,
        // not two corners.
        widgets.push_back({{"path", widget.node->Path()},
                           {"kind", widget.kind},
                           {"text", widget.text},
                           {"enabled", widget.enabled},
                           {"rect", {Tidy(corner.x, 10), Tidy(corner.y, 10), Tidy(size.x, 10), Tidy(size.y, 10)}}});
    }
    return widgets;
}

}  // namespace frelbix
