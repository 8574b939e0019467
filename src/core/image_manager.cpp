/*
 * Fills lists of pictures in which the position carries the meaning, so that callers get from a
 * colour, kind or level to a picture by index. The constructor builds them from runs of names
 * joined with +, and PictureList checks the index at each lookup. An entry put into the middle of
 * a list shifts the later ones, so the order here must change together with the enums and the
 * index notes in the header.
 */
#include "core/image_manager.h"

#include <fmt/format.h>

#include "platform/log.h"

namespace frelbix {
namespace {

using Pictures = std::vector<Picture>;

// Each special kind has a row of this many entries, indexed by colour.
constexpr int kColorSlots = static_cast<int>(ColorType::COLOR_MAX);

// Takes the first list by value, so in a chain of + the growing temporary is moved along and just
// the right-hand lists are copied.
Pictures operator+(Pictures first, const Pictures& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Red to Pink.
Pictures InEachColor(std::string_view drawing) {
    // Red lands at 0, which is why lists made from this alone are indexed by colour - 1.
    Pictures pictures;
    for (const ColorType color : kRealColors) pictures.push_back(InColor(drawing, color));
    return pictures;
}

// The same behind a grey one, so that a colour is its own index.
Pictures ByColor(std::string_view drawing) {
    // Random has the value 0 and the grey palette, so it fills slot 0. The result has eight
    // entries, the row length that SpecialPicture counts on.
    return Pictures{InColor(drawing, ColorType::Random)} + InEachColor(drawing);
}

// The order of the endings becomes the order of the indexes.
Pictures Series(std::string_view stem, std::initializer_list<std::string_view> endings) {
    Pictures pictures;
    for (const std::string_view ending : endings) pictures.push_back(fmt::format("{}{}", stem, ending));
    return pictures;
}

Pictures FiveLevels(std::string_view stem) {
    return Series(stem, {"1", "2", "3", "4", "5"});
}

}  // namespace

Picture PictureList::operator[](int index) const {
    // ColorType::None arrives here as -1 and so ends in the log with an empty picture.
    if (index >= 0 && index < Size()) return pictures[index];
    Log::Error("[ImageManager] {} has no picture {}", name, index);
    return {};
}

Picture InColor(std::string_view drawing, ColorType color) {
    return fmt::format("{}@{}", drawing, PaletteName(color));
}

ImageManager::ImageManager() {
    NormalBlock = {"NormalBlock", ByColor("block/plain")};
    // The rows follow BlockType from Fly = 0 to Rainbow = 6. Six rows of eight put the single wild
    // picture at 48, the last index.
    SpecialBlock = {"SpecialBlock", ByColor("block/boomerang") + ByColor("block/turtle") +
                                        ByColor("block/rocket_vertical") + ByColor("block/rocket_rising") +
                                        ByColor("block/rocket_falling") + ByColor("block/tnt") +
                                        Pictures{"block/wild"}};
    rocketUpImage = {"rocketUpImage", InEachColor("block/rocket_up")};
    rocketDownImage = {"rocketDownImage", InEachColor("block/rocket_down")};

    // The eight colour slots take 0 to 7, which puts the closed ball at 8.
    PoketBlock = {"PoketBlock", ByColor("obstacle/ball") + Pictures{"obstacle/ball_closed"}};
    LegoBlock = {"LegoBlock", FiveLevels("obstacle/brick_")};
    SpinBlock = {"SpinBlock", Series("obstacle/top_", {"still", "spinning"})};
    randomBoxImage = {"randomBoxImage", InEachColor("obstacle/random_box")};
    cushionBlockImage = {"cushionBlockImage", {"obstacle/cushion"}};
    BubbleFishImage = {"BubbleFishImage", Series("obstacle/fish_", {"idle", "ready"})};
    BunnyImage = "obstacle/bunny";

    tickImage = {"tickImage", Series("layer/rope_", {"1", "2"})};
    packImage = {"packImage", FiveLevels("layer/slime_") + Pictures{"obstacle/slime_bear"}};
    bubbleImage = {"bubbleImage", {"layer/bubble"}};
    JandiImage = {"JandiImage", FiveLevels("layer/grass_")};

    // The first seven entries, with the plain bed at 0, 5 and 6, fill the places before the
    // colours: Red = 1 is found at 7.
    BackGroundTile = {"BackGroundTile", Series("tile/", {"bed", "sand_1", "sand_2", "sand_3", "sand_4", "bed", "bed"}) +
                                            InEachColor("tile/colour")};
    WarpHole = {"WarpHole", Series("tile/warp_", {"0", "1", "2", "3", "4", "5"})};
    PogoTile = {"PogoTile", Series("tile/pogo_path_", {"03", "25", "14", "02", "13", "04", "15", "24", "35", "12", "45",
                                                       "01", "05", "34", "23"})};
    // The drawings are named by the side through which the path leaves, which is the opposite one.
    PogoTileStart = {"PogoTileStart", Series("tile/pogo_start_", {"3", "4", "5", "0", "1", "2"})};
    fenceImage = {"fenceImage", Series("tile/fence_", {"wood", "steel"})};

    // Must match GoalIcon: seven icons at 0 to 6, the planes from red at 7 to pink at 13, then the
    // bubble at 14.
    GoalUIImage = {"GoalUIImage", Series("goal/", {"jack", "ball", "sand", "brick", "pogo", "rope", "colour_tile"}) +
                                      InEachColor("goal/plane") + Pictures{"goal/bubble"}};

    const Pictures boosters{"block/wild", "block/turtle@green"};
    const Pictures tools = Series("icon/", {"punchgun", "sandshovel", "dart", "netgun"});
    earnItemImage = {"earnItemImage", Series("icon/", {"heart", "coin", "medal", "moves"}) + boosters + tools +
                                          Pictures{"icon/scissor"}};
    // Ordered differently from earnItemImage, so their indexes are not interchangeable: the coin
    // is at 8 here and at 1 there. Moves and the boosters appear twice because separate indexes
    // lead to them.
    ItemIconImage = {"ItemIconImage", Pictures{"icon/moves"} + tools + Pictures{"icon/moves"} + boosters +
                                          Series("icon/", {"coin", "heart", "scissor"}) + boosters};
}

Picture ImageManager::SpecialPicture(BlockType type, ColorType color) const {
    // A red TNT is 5 * 8 + 1 = 41. Normal is -1, so its row starts at -8 and even pink reaches
    // only -1, which is logged and gives no picture.
    const int row = static_cast<int>(type) * kColorSlots;
    // Returns before a colour is added, since 48 + 1 would already be past the end.
    if (type == BlockType::Rainbow) return SpecialBlock[row];
    return SpecialBlock[row + (IsRealColor(color) ? static_cast<int>(color) : 0)];
}

}  // namespace frelbix
