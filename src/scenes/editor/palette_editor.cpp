// The palette editor's screen: levels along the top, the items on the left, the board, and its rules on the right.
#include <tuple>

#include "editor/palette/hot_key_manager.h"
#include "engine/node.h"
#include "scenes/editor/editor_scene.h"
#include "scenes/editor/palette_panels.h"

namespace frelbix {
namespace {

using EditorKit::Hint;
using Kit::Box;
using Kit::Calls;

constexpr float kControlHeight = 30;

Box InBar(float x, float width) {
    return {x, 0, width, kControlHeight};
}

// The labels and the level list start empty; the editor gets references to them so that it can
// fill them in.
void BuildTopBar(Ref<Node> canvas, Ref<MapToolManager> editor) {
    const Ref<Node> bar = Form::Card(canvas, "TopBar", {0, 330, 1264, 44})->node;
    Kit::Label(bar, "Title", "Palette editor", InBar(-530, 180), {22, Form::kText, Align::Left});
    editor->maptoolVersionText = Form::Label(bar, "version", "", InBar(-350, 140), Align::Right, Form::kDimText);

    Form::PushButton(bar, "previous_level", "<", InBar(-236, 36), Calls(editor, &MapToolManager::LoadPreviousLevel));
    editor->levelDropdown = Form::Choice(bar, "level", {}, InBar(-147, 134));
    editor->levelDropdown->onValueChanged.Connect([=](int) { editor->LoadLevelWithDropDown(); });
    Form::PushButton(bar, "next_level", ">", InBar(-58, 36), Calls(editor, &MapToolManager::LoadNextLevel));
    editor->stageText = Form::Label(bar, "stage", "", InBar(20, 96));
    Form::PushButton(bar, "new_stage", "New stage", InBar(130, 110), Calls(editor, &MapToolManager::MakeNewStage));

    Hint(bar, "Unsaved changes are asked about.", {312, 0, 140, 36}, Align::Right);
    Form::PushButton(
        bar, "save", "Save (Ctrl+S)", InBar(454, 128), [editor] { editor->SaveMap(); }, Form::kAccent);
    Form::PushButton(bar, "test_play", "Test play", InBar(574, 100), Calls(editor, &MapToolManager::GameStart));
}

void BuildRules(Ref<Node> canvas, Ref<MapToolManager> editor, Box box) {
    const Ref<Node> card = EditorKit::Section(canvas, "Rules", box);
    editor->toggleIsDrop = Form::CheckBox(card, "is_drop", "Start with a drop", {89, 38, 170, 22});

    Hint(card, "Mode", {-150, 6, 48, 26});
    editor->dropDownGameMode = EditorKit::ModeChoice(card, "game_mode", {-52, 6, 148, 28});
    Hint(card, "Moves", {70, 6, 60, 26}, Align::Right);
    editor->movesInputField = EditorKit::NumberField(card, "moves", {141, 6, 66, 28}, 4);
    // Set silently, so that no change handler takes the starting 0 for an edit.
    editor->movesInputField->SetTextSilently("0");

    const auto stars = EditorKit::StarFields(card, "star", -29);
    for (const Ref<InputField>& field : stars) field->SetTextSilently("0");
    // tuple_cat turns the returned fields into a std::tuple, which std::tie can take apart. The
    // counts must agree, so a fourth star field would not compile here.
    std::tie(editor->starFirstInputField, editor->starSecondInputField, editor->starThirdInputField) =
        std::tuple_cat(stars);
}

}  // namespace

Ref<Node> PalettePanels::HintedSection(Ref<Node> canvas, std::string heading, std::string hint, Box box) {
    const Ref<Node> card = EditorKit::Section(canvas, std::move(heading), box);
    // The middle of the heading strip, lowered by 1: half the card's height less half the
    // heading's.
    const float y = (box.height - EditorKit::kHeadingHeight) / 2 - 1;
    Hint(card, std::move(hint), {0, y, box.width - 24, EditorKit::kHeadingHeight}, Align::Right);
    return card;
}

void BuildPaletteEditor() {
    const Ref<Node> canvas = EditorKit::Canvas();
    // The managers come first, because the builders below fetch them through Instance() and bind
    // buttons to them.
    const Ref<MapToolManager> editor = canvas->Add<MapToolManager>();
    canvas->Add<MouseManager>();
    canvas->Add<HotKeyManager>();

    BuildTopBar(canvas, editor);
    // Comes before Board and ExtraRows, whose cells take the cursor reference as they are made.
    PalettePanels::Cursor(canvas);
    // Boxes give centre and size, and neighbours lie 6 apart: the menus end at -452 + 180 = -272
    // and the board starts at -6 - 260 = -266. The left, middle and right columns all end at -352,
    // so height added to one box has to be taken from others in its column.
    PalettePanels::Menus(canvas, {-452, -25, 360, 654});
    PalettePanels::Board(canvas, {-6, 9, 520, 586});
    editor->console = EditorKit::Console(canvas, {-6, -321, 520, 62});
    // Shares the board's centre, so a question appears over the board.
    editor->question = EditorKit::Question(canvas, {-6, 9});
    BuildRules(canvas, editor, {446, 248, 372, 108});
    PalettePanels::Goals(canvas, {446, 150, 372, 76});
    PalettePanels::Drops(canvas, {446, -9, 372, 230});
    PalettePanels::ExtraRows(canvas, {446, -241, 372, 222});
}

}  // namespace frelbix
