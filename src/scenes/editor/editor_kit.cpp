/*
 * Assembles the editors' shared widgets from Kit and Form pieces and returns references for the
 * screens to fill and wire up. CellPosition alone turns a cell into canvas coordinates, so the
 * labels of Coordinates fall on the cells of Board when both get the same centre and scale.
 * Stacking is set by hand through localPosition.z, where lower is in front, and a child's depth
 * counts from its parent's. Cell pictures, coordinates and windows start out hidden, and whoever
 * uses them has to show them.
 */
#include "scenes/editor/editor_kit.h"

#include <fmt/format.h>

#include "editor/common/cell_index.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "scenes/depths.h"

namespace frelbix::EditorKit {
namespace {

constexpr float kMargin = 12;
constexpr Color kWindowColor = Color::Hex(0x323a68);
constexpr Vec2 kQuestionSize{440, 170};

// Each picture has a depth of its own, so that a mark is not covered by the floor of the next cell.
Ref<Image> CellPicture(Ref<Node> cell, std::string name, Box box, float depth) {
    const Ref<Image> image = Kit::Panel(cell, std::move(name), box, {});
    image->node->localPosition.z = depth;
    Kit::Hidden(image->node);
    return image;
}

Ref<Text> Number(Ref<Image> owner, Vec2 at, Color color, float depth = 0) {
    const Ref<Text> label = Kit::Label(owner->node, "Number", "", {at.x, at.y, 70, 44}, Kit::Outlined(30));
    label->color = color;
    label->outlineWidth = 4;
    label->node->localPosition.z = depth;
    return label;
}

}  // namespace

Ref<Node> Canvas() {
    const Ref<Node> canvas = CreateCanvas("Editor");
    const Box whole{0, 0, kLandscapeCanvas.x, kLandscapeCanvas.y};
    const Ref<Image> backdrop = Kit::Fill(canvas, "Backdrop", whole, Form::kBackdrop);
    backdrop->fillsWindow = true;
    // The largest value in depths.h, so the backdrop stays behind the rest of the canvas.
    backdrop->node->localPosition.z = Depth::kBackground;
    return canvas;
}

Ref<Node> Section(Ref<Node> parent, std::string heading, Box box) {
    // The heading also names the card, so it is copied here and moved only at its last use below.
    const Ref<Node> card = Form::Card(parent, heading, box)->node;
    // Boxes are placed by their middle and y grows upwards. In a card 100 high the line's middle
    // is at (100 - 28) / 2 - 1 = 35, so it reaches from 21 to 49, just under the top edge at 50.
    const Box line{0, (box.height - kHeadingHeight) / 2 - 1, box.width - 2 * kMargin, kHeadingHeight};
    Form::Label(card, "Heading", std::move(heading), line, Align::Left, Kit::kGold);
    return card;
}

Ref<Text> Hint(Ref<Node> parent, std::string text, Box box, Align align) {
    return Kit::Label(parent, "Hint", std::move(text), box, {13, Form::kDimText, align});
}

Ref<CellView> Cell(Ref<Node> parent, std::string name, Vec2 at, float scale) {
    const Ref<Node> node = Kit::Group(parent, std::move(name), {at.x, at.y, CellView::kPitch.x, CellView::kPitch.y});
    // The boxes below are in the game's own units; scaling the node shrinks pictures and numbers
    // together.
    node->localScale = Vec2(scale);
    const Ref<CellView> cell = node->Add<CellView>();
    cell->floor = CellPicture(node, "Floor", {0, 0, 108, 100}, -1);
    cell->pathMark = CellPicture(node, "PathMark", {0, 0, 62, 58}, -2);
    cell->piece = CellPicture(node, "Piece", {0, 0, 88, 88}, -3);
    cell->layer = CellPicture(node, "Layer", {0, 0, 94, 94}, -4);
    cell->warp = CellPicture(node, "Warp", {0, 0, 79, 36}, -5);
    cell->dropPoint = CellPicture(node, "DropPoint", {0, 44, 44, 32}, -6);
    // Depths add up: -1 for the floor and -6 here make -7, in front of the drop point at -6. With
    // the default of 0 the other pictures would cover the number.
    cell->pathNumber = Number(cell->floor, {-26, -22}, Kit::kGold, -6);
    cell->ballNumber = Number(cell->piece, {0, 0}, kWhite, -2);
    cell->warpNumber = Number(cell->warp, {0, 0}, kWhite, -2);
    return cell;
}

Ref<CellView> OutlinedCell(Ref<Node> parent, std::string name, Vec2 at, float scale) {
    const Ref<CellView> cell = Cell(parent, std::move(name), at, scale);
    // Cell leaves this field alone, so just the cells built here have an outline.
    cell->outline = Kit::Panel(cell->node, "Outline", {0, 0, 102, 94}, "fx/hex");
    cell->outline->color = kWhite.WithAlpha(0.07f);
    return cell;
}

Vec2 CellPosition(DataPos cell, float scale) {
    // Data rows count half cells downwards while the canvas counts upwards, hence the subtraction.
    // A cell two half-rows above the middle gives 2 / 2 = 1, one whole pitch up; the cast before
    // the last division keeps the .5 of odd half-rows.
    const Vec2 fromMiddle{cell.VisualColumn() - kVisualColumns / 2, float(kBoardHalfRows / 2 - cell.y) / 2};
    return fromMiddle * CellView::kPitch * scale;
}

std::vector<Ref<CellView>> Board(Ref<Node> parent, Vec2 center, float scale) {
    const Ref<Node> board = Kit::Group(parent, "Cells", {center.x, center.y});
    std::vector<Ref<CellView>> cells;
    for (int index = 0; index < kEditorCellCount; ++index) {
        const DataPos cell = CellAtIndex(index);
        // A cell's place in the vector is its index in CellAtIndex, so the cells have to be pushed
        // in this order.
        cells.push_back(
            OutlinedCell(board, fmt::format("Cell_{}_{}", cell.x, cell.y), CellPosition(cell, scale), scale));
    }
    return cells;
}

Ref<Node> Coordinates(Ref<Node> parent, Vec2 center, float scale) {
    const Ref<Node> labels = Kit::Hidden(Kit::Group(parent, "Coordinates", {center.x, center.y}));
    // In front of a cell's own pictures and numbers, the nearest of which lie at -7.
    labels->localPosition.z = -20;
    for (int index = 0; index < kEditorCellCount; ++index) {
        const DataPos cell = CellAtIndex(index);
        const Vec2 at = CellPosition(cell, scale);
        // The scale moves the labels but does not shrink them, so they stay readable over a small
        // board.
        Kit::Label(labels, "TextCoordinate", fmt::format("{},{}", cell.x, cell.y), {at.x, at.y, 48, 20},
                   {14, kWhite, Align::Center, 2.5f});
    }
    return labels;
}

Ref<InputField> NumberField(Ref<Node> parent, std::string name, Box box, std::size_t digits) {
    const Ref<InputField> field = Form::Field(parent, std::move(name), box);
    field->characterLimit = digits;
    return field;
}

std::array<Ref<InputField>, 3> StarFields(Ref<Node> parent, std::string_view name, float y) {
    constexpr const char* kIcons[] = {"icon/star_bronze", "icon/star_silver", "icon/star_gold"};
    std::array<Ref<InputField>, 3> fields;
    for (int star = 0; star < 3; ++star) {
        // Stars stand at -116, 0 and 116. The icon covers x - 55 to x - 29 and the field x - 27 to
        // x + 55, which leaves 6 between one star and the next.
        const float x = 116 * float(star - 1);
        Kit::Icon(parent, "Star", kIcons[star], {x - 42, y}, 26);
        // Nine characters reach 999999999, which still fits a 32-bit int.
        fields[star] = NumberField(parent, fmt::format("{}_{}", name, star + 1), {x + 14, y, 82, 28}, 9);
    }
    return fields;
}

Ref<Dropdown> ModeChoice(Ref<Node> parent, std::string name, Box box) {
    // A new mode belongs at the end, since inserting one would shift the stored values of those
    // after it.
    return Form::Choice(parent, std::move(name), {"Score", "Collect", "Tile", "Pogo stick"}, box);
}

Ref<EditorConsole> Console(Ref<Node> parent, Box box) {
    const Ref<EditorConsole> console = Form::Card(parent, "Console", box, Form::kWell)->node->Add<EditorConsole>();
    const float pitch = (box.height - kMargin / 2) / float(console->lines.size());
    for (int index = 0; Ref<Text> & line : console->lines) {
        // The first line lies one pitch above the middle and the third one below. This centres
        // three lines; another number of them needs another offset.
        const Box place{0, pitch * float(1 - index), box.width - 2 * kMargin, pitch};
        // The increment sits inside the name, so names start at 1 while the position above still
        // used the index from 0.
        line = Form::Label(console->node, fmt::format("Line{}", ++index), "", place);
        // A line is one pitch high, so wrapped text would run into the next.
        line->wrap = false;
    }
    return console;
}

Ref<Node> Window(Ref<Node> canvas, std::string name, Box box) {
    const Ref<Node> window =
        Form::Card(canvas, std::move(name), {box.x, box.y, box.width + 4, box.height + 4}, Form::kDimText)->node;
    window->localPosition.z = Depth::kBanner;
    window->Add<Blocker>();
    // The face is 4 smaller than the card behind it, which shows as a border 2 wide.
    Form::Card(window, "Face", {0, 0, box.width, box.height}, kWindowColor);
    return Kit::Hidden(window);
}

Ref<UnsavedQuestion> Question(Ref<Node> canvas, Vec2 at) {
    // It sits on the canvas and not on its window, which is hidden until there is something to
    // ask.
    const Ref<UnsavedQuestion> question = canvas->Add<UnsavedQuestion>();
    question->window = Window(canvas, "Unsaved", {at.x, at.y, kQuestionSize.x, kQuestionSize.y});
    question->message = Form::Label(question->window, "Message", "", {0, 28, 400, 90}, Align::Center);
    const auto answer = [&](const char* name, float x, auto operation, Color color) {
        const Ref<Button> button =
            Form::PushButton(question->window, name, "", {x, -50, 124, 36}, Kit::Calls(question, operation), color);
        // Depends on PushButton calling its text node "Label". The texts of keep and discard go to
        // the question, which holds on to them; Cancel is worded once, below.
        return button->node->Find("Label")->Get<Text>();
    };
    question->answerTexts = {answer("keep", -136, &UnsavedQuestion::Keep, Form::kAccent),
                             answer("discard", 0, &UnsavedQuestion::Drop, Form::kControl)};
    answer("cancel", 136, &UnsavedQuestion::Stay, Form::kControl)->text = "Cancel";
    return question;
}

}  // namespace frelbix::EditorKit
