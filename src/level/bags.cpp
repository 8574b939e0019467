// Chance by weight is a bag: each outcome is in it as many times as its weight, and a draw takes any one element.
#include "core/game_global_data.h"
#include "core/text_parse.h"
#include "level/game_manager.h"
#include "level/game_options.h"
#include "level/level_plan.h"

namespace frelbix {
namespace {

// The layer bag is filled up with "no layer", which makes its counts percentages.
constexpr std::size_t kLayerBagSize = 100;
constexpr int kAddedColorWeight = 20;

DropObjectType PlainDrop(ColorType color) {
    return {.blockType = BlockType::Normal, .colorType = color};
}

RandomObject ReadBlockKind(std::string_view kind) {
    return {.blockType = static_cast<BlockType>(ParseInt(kind))};
}

// "0-3" is a lego in state 3.
RandomObject ReadObstacleKind(std::string_view kind) {
    const auto parts = SplitNonEmpty(kind, '-');
    if (parts.size() < 2) throw ParseError("an obstacle needs a state");
    return {.obstacleType = static_cast<ObstacleType>(ParseInt(parts[0])), .modeIndex = ParseInt(parts[1])};
}

ObstacleLayerType ReadLayer(std::string_view kind) {
    return static_cast<ObstacleLayerType>(ParseInt(kind));
}

// A group reads "kind:count^kind:count".
template <class T>
void FillBag(std::vector<T>& bag, std::string_view group, T (*readKind)(std::string_view)) {
    for (const std::string_view item : SplitNonEmpty(group, '^')) {
        const auto parts = SplitNonEmpty(item, ':');
        if (parts.size() < 2) continue;
        try {
            const int count = ParseInt16(parts[1]);
            if (std::ssize(bag) + count > kMostTotalWeight) throw ParseError("the bag is full");
            if (count > 0) bag.insert(bag.end(), count, readKind(parts[0]));
        } catch (const ParseError&) {
            WarnSkipped("random_data", item);
        }
    }
}

}  // namespace

void GameManager::SettingDropRate(const std::vector<std::vector<DropRateObject>>& dropTable) {
    dropPointList = dropTable;
    GetRandomBlockList.clear();
    for (std::vector<DropRateObject>& column : dropPointList) {
        std::vector<DropObjectType>& bag = GetRandomBlockList.emplace_back();
        for (auto& [drop, rate] : column) {
            if (rate <= 0) continue;
            if (drop.obstacleType == ObstacleType::TopSpin_1) {
                drop.obstacleType = ObstacleType::TopSpin;
                drop.modeIndex = 1;
            }
            bag.insert(bag.end(), rate, drop);
            if (IsRealColor(drop.colorType)) AddUnique(GameGlobalData.randomColorList, drop.colorType);
        }
    }
}

// Three groups, told apart by position alone: block kinds, obstacles, layers.
void GameManager::SettingRandomRate(std::string_view text) {
    if (text.empty()) text = GameGlobalData.randombox_default_string;
    if (text.empty()) return;

    auto groups = SplitNonEmpty(text, '_');
    groups.resize(3);
    randomBlockList.clear();
    randomLayerList.clear();
    FillBag(randomBlockList, groups[0], ReadBlockKind);
    FillBag(randomBlockList, groups[1], ReadObstacleKind);
    FillBag(randomLayerList, groups[2], ReadLayer);
    randomLayerList.resize(std::max(randomLayerList.size(), kLayerBagSize), ObstacleLayerType::None);
}

void GameManager::AddDropColoList() {
    for (const ColorType color : kRealColors) {
        if (!AddUnique(GameGlobalData.randomColorList, color)) continue;
        for (auto& column : dropPointList) column.insert(column.end(), kAddedColorWeight, {PlainDrop(color), 1});
        for (auto& bag : GetRandomBlockList) bag.insert(bag.end(), kAddedColorWeight, PlainDrop(color));
        return;
    }
}

// Seven colours make cascades rare, so that the ending does not run on.
void GameManager::SettingFinaleDropMode() {
    for (std::size_t column = 0; column < GetRandomBlockList.size(); ++column) {
        CheckObastacleDrop(column);
        for (const ColorType color : kRealColors) GetRandomBlockList[column].push_back(PlainDrop(color));
    }
}

// Leaves only the obstacles in the column's bag, one for each entry of its drop table.
void GameManager::CheckObastacleDrop(std::size_t column) {
    std::vector<DropObjectType>& bag = GetRandomBlockList[column];
    bag.clear();
    for (const auto& [drop, rate] : dropPointList[column]) {
        if (rate > 0 && drop.obstacleType != ObstacleType::None) bag.push_back(drop);
    }
}

}  // namespace frelbix
