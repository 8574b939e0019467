// The palette editor's item buttons, its selection and its cursor.
#include <fmt/format.h>

#include <ranges>

#include "engine/node.h"
#include "scenes/depths.h"
#include "scenes/editor/palette_panels.h"
#include "scenes/editor/watch.h"

namespace frelbix::PalettePanels {
namespace {

using namespace PaletteId;

// BlockItems adds one gap to each type, so its rows line up only while kColorsPerType is one less
// than this.
constexpr int kButtonsPerRow = 9;
constexpr float kButtonPitch = 38;
constexpr float kGap = 6;

struct Menu {
    const char* heading;
    const char* hint;
    std::vector<int> items;  // row by row; kNothing leaves a gap
};

std::vector<int> Items(std::initializer_list<std::pair<int, int>> firstAndCount) {
    std::vector<int> items;
    for (const auto& [first, count] : firstAndCount) {
        for (const int id : std::views::iota(first, first + count)) items.push_back(id);
    }
    return items;
}

// A row for each type, and a last column for the two items that have no colour.
std::vector<int> BlockItems() {
    std::vector<int> items;
    for (int id = 0; id < kWildBlock; ++id) {
        items.push_back(id);
        // Each type is closed with a gap, which fills the last column. With 8 colours, id 7 is
        // followed by a gap at index 8, that is kButtonsPerRow - 1.
        if (id % kColorsPerType == kColorsPerType - 1) items.push_back(kNothing);
    }
    // The first and the last gap are replaced, which keeps the rows in step. The last element is a
    // gap only while kWildBlock is a multiple of kColorsPerType, and with a single type the second
    // assignment would overwrite the first.
    items[kButtonsPerRow - 1] = kRemoveBlock;
    items.back() = kWildBlock;
    return items;
}

// In Tiles, the count kLastTile - kBlankTile covers the ids after kBlankTile up to and including
// kLastTile; kBlankTile itself is put last.
std::vector<Menu> AllMenus() {
    return {
        {"Tiles", "", Items({{kErase, 1}, {kBlankTile + 1, kLastTile - kBlankTile}, {kBlankTile, 1}})},
        {"Blocks", "Grey takes a random colour", BlockItems()},
        {"Obstacles", "",
         Items({{kPocketBall, 8},
                {kJack, 1},
                {kLego, 5},
                {kTop, 2},
                {kWarpStart, 2},
                {kSlime, 5},
                {kSlimeBear, 1},
                {kRope, 1}})},
    };
}

// A picture of an item that lets the pointer through.
Ref<CellView> ItemView(Ref<Node> parent, Vec2 at, float scale) {
    const Ref<CellView> view = EditorKit::Cell(parent, "Item", at, scale);
    view->SetEnabled(false);
    // ShowItem finds this icon by its name, so it works only on views that have one, as those made
    // here do.
    Kit::Icon(view->node, "Tool", {}, {0, 0}, 76);
    return view;
}

// An item looks like what it leaves on a cell.
void ShowItem(Ref<CellView> view, int id, int ballNumber = 0) {
    // Placing the item on a board of its own lets PaletteBoard decide how it looks, without
    // touching the edited board. A warp first gets a normal tile beneath it.
    PaletteBoard sample;
    if (IsWarp(id)) sample.Place(static_cast<int>(TileType::Tile_Normal), {});
    sample.Place(id, {});
    auto [tile, block] = sample.At({});
    if (tile) tile->tileIndex = 0;
    if (block && block->obstacleType == ObstacleType::PocketBall) block->modeIndex = ballNumber;
    view->Show(IsTile(id) || IsWarp(id) ? tile : std::nullopt, block);
    // An ordinary item gets an empty picture, which clears the icon when the preview or the cursor
    // goes from a tool to an item.
    view->node->Find("Tool")->Get<Image>()->picture = id == kErase         ? "icon/trash"
                                                      : id == kRemoveBlock ? "icon/close"
                                                                           : Picture();
}

int Selected() {
    return MouseManager::Instance()->currentCursorID;
}

std::string ButtonName(int id) {
    return id == kErase ? "erase" : id == kRemoveBlock ? "remove_block" : fmt::format("item_{}", id);
}

// `caption` names the item under the pointer, and else the selected one.
void ItemButton(Ref<Node> menu, int id, Vec2 at, Ref<Text> caption) {
    const Box box{at.x, at.y, kButtonPitch - 2, kButtonPitch - 2};
    const Ref<Button> button = Form::PushButton(menu, ButtonName(id), "", box,
                                                Kit::Calls(MouseManager::Instance(), &MouseManager::SetCursorItem, id));
    button->onPointerEnter.Connect([=](const PointerEvent&) { caption->text = Name(id); });
    button->onPointerExit.Connect([=](const PointerEvent&) { caption->text = Name(Selected()); });
    const Ref<Node> lit = Form::Card(button->node, "Lit", {0, 0, kButtonPitch, kButtonPitch}, Kit::kGold)->node;
    Watch(button, Selected, [=](int selected) { lit->SetActive(selected == id); });
    ShowItem(ItemView(button->node, {0, 0}, IsTile(id) || IsWarp(id) ? 0.33f : 0.37f), id);
}

Ref<Text> Selection(Ref<Node> canvas, Box box) {
    const Ref<Node> card = Form::Card(canvas, "Selection", box, Form::kWell)->node;
    const Ref<CellView> preview = ItemView(card, {28 - box.width / 2, 0}, 0.36f);
    const Ref<Text> caption = Form::Label(card, "selection", "", {22, 0, box.width - 64, box.height});
    Watch(preview, Selected, [=](int selected) {
        ShowItem(preview, selected);
        caption->text = Name(selected);
    });
    return caption;
}

}  // namespace

void Menus(Ref<Node> canvas, Box box) {
    constexpr float kSelectionHeight = 40;
    // Made first because the buttons write to its caption, though it lies at the bottom: -25 + (40
    // - 654) / 2 = -332 for the box that BuildPaletteEditor passes.
    const Ref<Text> caption =
        Selection(canvas, {box.x, box.y + (kSelectionHeight - box.height) / 2, box.width, kSelectionHeight});

    float top = box.y + box.height / 2;
    for (const Menu& menu : AllMenus()) {
        // Rounds up to whole rows: the 25 obstacles give 33 / 9 = 3.
        const int rows = (static_cast<int>(menu.items.size()) + kButtonsPerRow - 1) / kButtonsPerRow;
        const float height = EditorKit::kHeadingHeight + kButtonPitch * float(rows) + kGap;
        const Ref<Node> card =
            HintedSection(canvas, menu.heading, menu.hint, {box.x, top - height / 2, box.width, height});
        // The centre of the first button. x is -38 * 8 / 2 = -152, and y is chosen so that the
        // first row touches the heading and kGap is left under the last.
        const Vec2 first{-kButtonPitch * (kButtonsPerRow - 1) / 2,
                         (height - kButtonPitch) / 2 - EditorKit::kHeadingHeight};
        for (int place = 0; const int id : menu.items) {
            const Vec2 steps{place % kButtonsPerRow, -(place / kButtonsPerRow)};
            if (id != kNothing) ItemButton(card, id, first + steps * kButtonPitch, caption);
            // Counts gaps too, so that the next item keeps its column. Place 10 is column 1 of row
            // 1.
            ++place;
        }
        top -= height + kGap;
    }
}

void Cursor(Ref<Node> canvas) {
    const Ref<Node> cursor = Kit::Hidden(Kit::Group(canvas, "Cursor"));
    cursor->localPosition.z = Depth::kPopup;
    cursor->tint = kWhite.WithAlpha(0.5f);
    MouseManager::Instance()->currentCursor = cursor;

    const Ref<CellView> item = ItemView(cursor, {0, 0}, 0.55f);
    // Watched as a pair, so the picture is renewed when either part changes. With 3 balls on the
    // board, a held pocket ball is given number 4.
    const auto itemAndNextBall = [] {
        return std::pair(Selected(), MapToolManager::Instance()->board.PocketBallCount() + 1);
    };
    Watch(item, itemAndNextBall, [=](std::pair<int, int> held) { ShowItem(item, held.first, held.second); });
}

}  // namespace frelbix::PalettePanels
