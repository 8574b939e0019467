// The prototype editor's screen: three rows of tools and the commands on the left, the board on the right.
#include <fmt/format.h>

#include "core/image_manager.h"
#include "editor/prototype/map_tool.h"
#include "engine/node.h"
#include "scenes/editor/editor_kit.h"
#include "scenes/editor/editor_scene.h"
#include "scenes/editor/watch.h"

namespace frelbix {
namespace {

using Kit::Box;

// Centre and width shared by the commands, the tool rows and the console. They reach from -632 to
// -32, which leaves a gap of 8 before the board's section, whose left edge is at 304 - 328 = -24.
constexpr float kPanelX = -332;
constexpr float kPanelWidth = 600;
constexpr float kToolPitch = 72;
constexpr float kBoardScale = 0.74f;

// In the order of the obstacle types, starting at MapTool::kFirstObstacleType. If kObstacleCount
// grows, a picture has to be added here, since the array would otherwise be filled up with null
// pointers.
constexpr const char* kObstaclePictures[MapTool::kObstacleCount] = {"obstacle/bomb_1@red", "obstacle/bomb_2@yellow",
                                                                    "obstacle/bomb_3@green", "obstacle/bomb_4@blue",
                                                                    "obstacle/bomb_4@grey"};

// The colour matters only for a normal block. An obstacle is looked up by its distance from the
// first obstacle type, so the type one above that gets entry 1, "obstacle/bomb_2@yellow". A type
// that is neither gets the help icon.
Picture BlockPicture(BlockType type, ColorType color) {
    const int obstacle = static_cast<int>(type) - MapTool::kFirstObstacleType;
    if (obstacle >= 0 && obstacle < MapTool::kObstacleCount) return kObstaclePictures[obstacle];
    return type == BlockType::Normal ? InColor("block/plain", color) : "icon/help";
}

struct Tool {
    std::string name;
    std::string caption;
    Picture picture;
    std::function<bool()> isSelected;
};

// Builds one button for each tool and has it call `click` with the tool's place in the row,
// counted from 0. The order of `tools` is therefore part of the agreement with the MapTool method:
// moving a tool changes the number that its button sends.
void ToolRow(Ref<Node> canvas, std::string heading, float y, const std::vector<Tool>& tools, Ref<MapTool> editor,
             void (MapTool::*click)(int)) {
    const Ref<Node> card = EditorKit::Section(canvas, std::move(heading), {kPanelX, y, kPanelWidth, 136});
    for (int place = 0; const Tool& tool : tools) {
        // Subtracting 3.5 centres a row of eight, from -252 to 252. A shorter row starts at the
        // same left edge and leaves its right end empty.
        const Box box{kToolPitch * (float(place) - 3.5f), -12, kToolPitch - 4, 92};
        // The place goes up only here, after the box has been worked out from it, so position and
        // argument belong to the same tool.
        const Ref<Button> button = Form::PushButton(card, tool.name, "", box, Kit::Calls(editor, click, place++));
        const Ref<Node> lit = Form::Card(button->node, "Lit", {0, 0, box.width, box.height}, Form::kAccent)->node;
        // The highlight follows the editor's state and not the click, so it is also right when the
        // selection changes in some other way, and goes out when another tool is picked.
        Watch(button, tool.isSelected, [=](bool on) { lit->SetActive(on); });
        Kit::Icon(button->node, "Picture", tool.picture, {0, 11}, 56);
        Kit::Label(button->node, "Caption", tool.caption, {0, -31, box.width, 20}, {14, Form::kText});
    }
}

std::vector<Tool> TileTools(Ref<MapTool> editor) {
    // Makes the test for one tool. It holds its own reference to the editor, because it is asked
    // again in every frame, long after this function has returned.
    const auto is = [=](MapTool::TileTool tool) { return [=] { return editor->selectedTileType == tool; }; };
    return {{"erase", "Erase", "icon/trash", is(MapTool::TileTool::Erase)},
            {"tile", "Tile", "tile/bed", is(MapTool::TileTool::Place)}};
}

// Type and colour must both match. The colour tools all share BlockType::Normal, so a test of the
// type alone would light the whole row at once.
Tool BlockTool(Ref<MapTool> editor, std::string name, std::string caption, BlockType type, ColorType color) {
    return {std::move(name), std::move(caption), BlockPicture(type, color),
            [=] { return editor->selectedBlockType == type && editor->selectedBlockColorType == color; }};
}

// The buttons follow the order of kRealColors, with the colourless block last, and
// ClickBlockDataButton receives the place in that order.
std::vector<Tool> ColorTools(Ref<MapTool> editor) {
    std::vector<Tool> tools;
    for (const ColorType color : kRealColors) {
        const std::string name(PaletteName(color));
        // Turns "red" into "Red". The name must not be empty, or substr would throw.
        const std::string caption = static_cast<char>(std::toupper(name[0])) + name.substr(1);
        tools.push_back(BlockTool(editor, name, caption, BlockType::Normal, color));
    }
    tools.push_back(BlockTool(editor, "no_colour", "None", BlockType::Normal, ColorType::None));
    return tools;
}

std::vector<Tool> ObstacleTools(Ref<MapTool> editor) {
    std::vector<Tool> tools;
    // Names and captions count from 1, types from kFirstObstacleType, hence the - 1 below. Number
    // 1 is the first obstacle type and stands at place 0 in its row.
    for (int number = 1; number <= MapTool::kObstacleCount; ++number) {
        tools.push_back(BlockTool(editor, fmt::format("obstacle_{}", number), fmt::format("Kind {}", number),
                                  BlockType(MapTool::kFirstObstacleType + number - 1), ColorType::None));
    }
    return tools;
}

// `index` is the one key to a cell: it picks the position on the board, the entry in both of the
// editor's lists and the argument of the click.
void BoardButton(Ref<Node> board, Ref<MapTool> editor, int index) {
    const DataPos cell = MapTool::CellOf(index);
    const Ref<CellView> view = EditorKit::OutlinedCell(board, fmt::format("Cell_{}_{}", cell.x, cell.y),
                                                       EditorKit::CellPosition(cell, kBoardScale), kBoardScale);
    view->onPointerClick.Connect([=](const PointerEvent& event) {
        if (event.button == PointerButton::Left) editor->ClickMapButton(index);
    });
    // Both records are copied into one pair, so a single comparison in Watch notices a change in
    // either, and the copy last drawn stays as it was when the lists change.
    const auto records = [=] { return std::pair(editor->tileDataList[index], editor->mapDataList[index]); };
    Watch(view, records, [=](const auto& shown) {
        const auto& [tile, block] = shown;
        // Show gets the tile only. The piece is switched and given its picture by hand below,
        // because its pictures here come from BlockPicture.
        view->Show(tile ? std::optional(TileDataObject::Plain(cell)) : std::nullopt, std::nullopt);
        view->piece->node->SetActive(block.has_value());
        if (block) view->piece->picture = BlockPicture(block->blockType, block->colorType);
    });
}

void BuildCommands(Ref<Node> canvas, Ref<MapTool> editor) {
    const Ref<Node> card = Form::Card(canvas, "Commands", {kPanelX, 272, kPanelWidth, 160})->node;
    Kit::Label(card, "Title", "Prototype editor", {0, 54, kPanelWidth - 24, 36}, {26, Form::kText, Align::Left});
    Form::Label(card, "About",
                "It keeps the tiles and blocks of one level, apart from the game's levels. Load it, pick a tool and "
                "click on cells. A block needs a tile.",
                {0, 10, kPanelWidth - 24, 48}, Align::Left, Form::kDimText);
    Form::PushButton(card, "load", "Load", {-195, -48, 186, 40}, Kit::Calls(editor, &MapTool::LoadMap));
    Form::PushButton(card, "save", "Save", {0, -48, 186, 40}, Kit::Calls(editor, &MapTool::SaveMap), Form::kAccent);
    Form::PushButton(card, "play", "Leave for the game", {195, -48, 186, 40}, Kit::Calls(editor, &MapTool::PlayButton));
}

}  // namespace

// The editor has to be added before the rest, since the buttons and cells all hold a reference to
// it. Each cell is drawn as soon as it is built, so the editor's two lists must by then have an
// entry for every index below kCellCount.
void BuildPrototypeEditor() {
    const Ref<Node> canvas = EditorKit::Canvas();
    const Ref<MapTool> editor = canvas->Add<MapTool>();

    BuildCommands(canvas, editor);
    ToolRow(canvas, "Tiles", 116, TileTools(editor), editor, &MapTool::ClickTileDataButton);
    ToolRow(canvas, "Blocks", -28, ColorTools(editor), editor, &MapTool::ClickBlockDataButton);
    ToolRow(canvas, "Obstacles", -172, ObstacleTools(editor), editor, &MapTool::ClickObstacleButton);
    // The console and the question are handed to the editor through its fields, so they are not
    // yet there while MapTool is being added.
    editor->console = EditorKit::Console(canvas, {kPanelX, -300, kPanelWidth, 104});
    editor->question = EditorKit::Question(canvas, {304, 0});

    const Ref<Node> card = EditorKit::Section(canvas, "Board", {304, 0, 656, 704});
    const Ref<Node> board = Kit::Group(card, "Cells", {0, 10});
    for (int index = 0; index < MapTool::kCellCount; ++index) BoardButton(board, editor, index);
}

}  // namespace frelbix
