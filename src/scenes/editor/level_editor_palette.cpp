/*
 * Builds the left region of the level editor: a two-tab card of item buttons, and under it a card
 * for the selected item. Two tables give the rows their captions and ranges of item ids, and
 * PaletteBuilder turns each id into a button that passes it to PalettePanel::ClickObject. The
 * panel is a component of the palette card and must exist before the rows, since the buttons bind
 * to it. Pictures, labels and menus that the panel needs later are stored in its fields during the
 * build.
 */
#include <fmt/format.h>

#include "editor/level/palette_panel.h"
#include "engine/node.h"
#include "scenes/depths.h"
#include "scenes/editor/level_editor_views.h"

namespace frelbix::LevelEditorViews {
namespace {

using namespace Item;

// Leaves 46 above the first row, then eleven rows of 44 and a margin of 8: 46 + 484 + 8 = 538.
// Both pages use eleven rows, so a twelfth needs a taller card, which shrinks the selection card
// below.
constexpr float kPaletteHeight = 538;
constexpr float kCaptionWidth = 72;
constexpr Vec2 kSlotPitch{40, 44};
constexpr float kItemScale = 0.37f;
// Must match the position of the empty row in kTileAndBlockRows, counted from 0, or the colour
// tiles land on another row.
constexpr int kColorTileRow = 2;

// AddRow stops before items.end, so an empty range gives a row without buttons that still takes up
// its height.
struct PaletteRow {
    const char* caption;
    Range items;
};

constexpr Range Colored(int first) {
    return {first, first + kColors};
}

// Several ranges end at the constant that begins the next kind of item, so the tables depend on
// the order of the ids. The rockets take 3 * kColors ids, split over three rows.
constexpr PaletteRow kTileAndBlockRows[] = {
    {"Floor", {kPlainTile, kColorTile}},
    {"Pogo", {kPogoStart, kPathColorTile}},
    {"", {}},  // the colour tiles
    {"Block", Colored(kBlock)},
    {"Boomerang", Colored(kBoomerang)},
    {"Turtle", Colored(kTurtle)},
    {"Rocket", Colored(kRocket)},
    {"", Colored(kRocket + kColors)},
    {"", Colored(kRocket + 2 * kColors)},
    {"TNT", Colored(kTnt)},
    {"Wild", {kWild, kJack}},
};

constexpr PaletteRow kObstacleAndTopRows[] = {
    {"Jack", Colored(kJack)},
    {"Ball", kBalls},
    {"Brick", {kLego, kTopSpin}},
    {"Top", {kTopSpin, kCushion}},
    {"Cushion", {kCushion, kRandomBox}},
    {"Box", kRandomBoxes},
    {"Slime", {kHoney, kRope}},
    {"Rope", {kRope, kWarp}},
    {"Warp", {kWarp, kCount}},
};

class PaletteBuilder {
public:
    PaletteBuilder(Ref<PalettePanel> panel, float width) : panel(panel), width(width) {}

    void AddRows(Ref<Node> page, const auto& rows) const {
        for (int row = 0; const PaletteRow& each : rows) AddRow(page, row++, each);
    }

    void AddColorTiles(Ref<Node> page) const {
        panel->colorTileMenu = Kit::Group(page, "ColorTiles");
        panel->colorTilePogoMenu = Kit::Hidden(Kit::Group(page, "PathColorTiles"));
        AddRow(panel->colorTileMenu, kColorTileRow, {"Colours", {kColorTile, kPogoStart}});
        AddRow(panel->colorTilePogoMenu, kColorTileRow, {"On path", {kPathColorTile, kBlock}});
        for (const bool onPath : {false, true}) {
            // onPath serves as the row number: false is row 0, true is row 1. The button is 3 * 40
            // - 8 = 112 wide around column kColors - 2, so the items of those rows must end before
            // column kColors - 3.
            const Vec2 at = Slot(onPath, kColors - 2);
            Form::PushButton(page, onPath ? "path_colour_tiles" : "colour_tiles", "Colours",
                             {at.x, at.y, 3 * kSlotPitch.x - kGap, kControlHeight},
                             Kit::Calls(panel, &PalettePanel::ColorTileToggle, onPath));
        }
    }

    // The text is the list of numbers; its parent shows only while there are any.
    Ref<Text> AddNotice(Ref<Node> page, int row, const char* name, const char* caption) const {
        const Box box{0, Slot(row, 0).y, width - 2 * kGap, kSlotPitch.y - kGap};
        const Ref<Node> card = Kit::Hidden(Form::Card(page, name, box, Color::Hex(0x6e2437))->node);
        const float half = box.width / 2;
        Form::Label(card, "Caption", caption, {kGap - half / 2, 0, half, box.height});
        return Form::Label(card, "Numbers", "", {half / 2, 0, half - 2 * kGap, box.height}, Align::Left, Kit::kGold);
    }

private:
    // Gives the centre of a slot, counted from the card's middle. Column 0 lies 72 + 8 + 20 = 100
    // right of the card's left edge; row 0 lies at 269 - 46 - 22 = 201 and row 2 at 113.
    Vec2 Slot(int row, int column) const {
        return {kCaptionWidth + kGap - width / 2 + kSlotPitch.x * (float(column) + 0.5f),
                kPaletteHeight / 2 - 46 - kSlotPitch.y * (float(row) + 0.5f)};
    }

    void AddRow(Ref<Node> page, int row, const PaletteRow& contents) const {
        Hint(page, contents.caption, {kGap + (kCaptionWidth - width) / 2, Slot(row, 0).y, kCaptionWidth - 2, 20});
        for (int item = contents.items.first; item < contents.items.end; ++item) {
            const Vec2 at = Slot(row, item - contents.items.first);
            const Box box{at.x, at.y, kSlotPitch.x - 2, kSlotPitch.y - 3};
            const Ref<Button> button = Form::PushButton(page, fmt::format("item_{}", item), "", box,
                                                        Kit::Calls(panel, &PalettePanel::ClickObject, item));
            ItemPicture(button->node, item, {0, 0}, kItemScale);
        }
    }

    Ref<PalettePanel> panel;
    float width;
};

void BuildSelection(Ref<Node> canvas, PalettePanel& panel, Box box) {
    const Ref<Node> card = Form::Card(canvas, "Selection", box)->node;
    const Ref<Node> well = Form::Card(card, "Well", {56 - box.width / 2, 0, 92, 92}, Form::kWell)->node;
    panel.panelBlockImage = ItemPicture(well, kBlock, {0, 0}, 0.78f);
    const float textWidth = box.width - 124;
    panel.selectedName = Form::Label(card, "selected_item", "", {54, 38, textWidth, 24}, Align::Left, Kit::kGold);
    Hint(card,
         "Left button paints, right button erases.\nShift + item: add it to the drops.\nCtrl + item: make it a "
         "goal.\nEsc: put the item down.",
         {54, -14, textWidth, 76});

    const Ref<Node> pointer = Kit::Group(canvas, "Pointer");
    pointer->localPosition.z = Depth::kHud;
    pointer->tint.a = 0.6f;
    panel.selectedBlockImage = ItemPicture(pointer, kBlock, {18, -18}, 0.45f);
}

}  // namespace

void BuildPalette(Ref<Node> canvas, float left, float width) {
    const float x = left + width / 2;
    const Ref<Node> card = Form::Card(canvas, "Palette", {x, kTop - kPaletteHeight / 2, width, kPaletteHeight})->node;
    const Ref<PalettePanel> panel = card->Add<PalettePanel>();
    const auto pages = Tabs(card, {0, kPaletteHeight / 2 - 22, width - 2 * kGap, kControlHeight},
                            {{"tiles_and_blocks", "Tiles and blocks"}, {"obstacles_and_warps", "Obstacles and warps"}});

    const PaletteBuilder builder(panel, width);
    builder.AddRows(pages[0], kTileAndBlockRows);
    builder.AddColorTiles(pages[0]);
    builder.AddRows(pages[1], kObstacleAndTopRows);
    // The table has nine rows, so the notices take rows 9 and 10, the last that fit.
    const int below = std::size(kObstacleAndTopRows);
    panel->poketAnnounce = builder.AddNotice(pages[1], below, "ball_gaps", "Missing pocket balls");
    panel->warpHoleAnnounce = builder.AddNotice(pages[1], below + 1, "warp_gaps", "Missing warp holes");

    // What the palette leaves above kBottom, less a gap: 310 - 538 - 8 + 352 = 116.
    const float height = kTop - kPaletteHeight - kGap - kBottom;
    BuildSelection(canvas, *panel, {x, kBottom + height / 2, width, height});
}

}  // namespace frelbix::LevelEditorViews
