/*
 * Scans the blocks and tiles of the board and turns what it finds into an ordered list of help
 * topics without duplicates. One block can add two topics, one for its obstacle and one for the
 * layer on it, and one tile can add several.
 */
#include "ui/popups/help_topics.h"

#include <algorithm>
#include <optional>
#include <set>

#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/tile_object.h"

namespace frelbix {
namespace {

// The families with several obstacle types are tested by predicate first; the switch then handles
// the single types. An obstacle without a page gives no topic.
std::optional<HelpTopic> TopicOf(ObstacleType obstacle) {
    if (IsPogoStick(obstacle)) return HelpTopic::Pogo;
    if (IsBubbleFish(obstacle)) return HelpTopic::Fish;
    switch (obstacle) {
        case ObstacleType::Pierrot: return HelpTopic::Jack;
        case ObstacleType::TopSpin: return HelpTopic::Top;
        case ObstacleType::Lego: return HelpTopic::Brick;
        case ObstacleType::Cushion: return HelpTopic::Cushion;
        case ObstacleType::RandomBox: return HelpTopic::RandomBox;
        case ObstacleType::Bomb: return HelpTopic::Bomb;
        case ObstacleType::PocketBall: return HelpTopic::Ball;
        default: return std::nullopt;
    }
}

std::optional<HelpTopic> TopicOf(ObstacleLayerType layer) {
    if (IsRope(layer)) return HelpTopic::Rope;
    if (IsSlime(layer)) return HelpTopic::Slime;
    if (IsGrass(layer)) return HelpTopic::Bunny;
    if (layer == ObstacleLayerType::Bubble) return HelpTopic::Bubble;
    return std::nullopt;
}

}  // namespace

std::vector<HelpTopic> HelpTopicsOfLevel() {
    // The set drops repeats and sorts by enum value, so the order of the enum is the order of the
    // pages, whatever the order of the scan.
    std::set<HelpTopic> topics;
    for (const Ref<HexaObject>& block : BoardBlocksByRow()) {
        if (const auto topic = TopicOf(block->Attr().obstacleType)) topics.insert(*topic);
        if (const auto topic = TopicOf(block->Attr().obstacleLayerType)) topics.insert(*topic);
    }
    for (const Ref<TileObject>& tile : BoardTilesByRow()) {
        if (IsSandTile(tile->Type())) topics.insert(HelpTopic::Sand);
        if (IsColorTile(tile->Type())) topics.insert(HelpTopic::ColorTile);
        if (std::ranges::count(tile->isFence, true) > 0) topics.insert(HelpTopic::Fence);
        if (tile->Attr().topLayerType == TopLayerType::Warp_Start) topics.insert(HelpTopic::Warp);
    }
    // Adds the whole run from Match to NetGun, so a topic placed between these two in the enum
    // appears in every level. They have the highest values and therefore come last: a board with
    // two bombs, one of them roped, gives Rope (7), Bomb (12) and then 18 to 29, 14 topics in all.
    for (int topic = int(HelpTopic::Match); topic <= int(HelpTopic::NetGun); ++topic) topics.insert(HelpTopic(topic));
    return {topics.begin(), topics.end()};
}

}  // namespace frelbix
