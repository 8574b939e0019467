// The palette editor's screen: levels along the top, the items on the left, the board, and its rules on the right.
#include <fmt/format.h>

#include "editor/palette/hot_key_manager.h"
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

    Hint(bar, "Save before you test or change level.", {312, 0, 140, 36}, Align::Right);
    Form::PushButton(bar, "save", "Save (Ctrl+S)", InBar(454, 128), Calls(editor, &MapToolManager::SaveMap),
                     Form::kAccent);
    Form::PushButton(bar, "test_play", "Test play", InBar(574, 100), Calls(editor, &MapToolManager::GameStart));
}

Ref<InputField> NumberField(Ref<Node> parent, std::string name, Box box) {
    const Ref<InputField> field = Form::Field(parent, std::move(name), box);
    field->characterLimit = 9;
    field->SetTextSilently("0");
    return field;
}

void BuildRules(Ref<Node> canvas, Ref<MapToolManager> editor, Box box) {
    const Ref<Node> card = EditorKit::Section(canvas, "Rules", box);
    editor->toggleIsDrop = Form::CheckBox(card, "is_drop", "Start with a drop", {89, 38, 170, 22});

    Hint(card, "Mode", {-150, 6, 48, 26});
    editor->dropDownGameMode =
        Form::Choice(card, "game_mode", {"Score", "Collect", "Tiles", "Pogo stick"}, {-52, 6, 148, 28});
    Hint(card, "Moves", {70, 6, 60, 26}, Align::Right);
    editor->movesInputField = NumberField(card, "moves", {141, 6, 66, 28});

    constexpr const char* kStars[] = {"icon/star_bronze", "icon/star_silver", "icon/star_gold"};
    const auto star = [&](int index) {
        const float x = 119 * float(index - 1);
        Kit::Icon(card, "Star", kStars[index], {x - 42, -29}, 28);
        return NumberField(card, fmt::format("star_{}", index + 1), {x + 15, -29, 80, 28});
    };
    editor->starFirstInputField = star(0);
    editor->starSecondInputField = star(1);
    editor->starThirdInputField = star(2);
}

}  // namespace

Ref<Node> PalettePanels::HintedSection(Ref<Node> canvas, std::string heading, std::string hint, Box box) {
    const Ref<Node> card = EditorKit::Section(canvas, std::move(heading), box);
    const float y = (box.height - EditorKit::kHeadingHeight) / 2 - 1;
    Hint(card, std::move(hint), {0, y, box.width - 24, EditorKit::kHeadingHeight}, Align::Right);
    return card;
}

void BuildPaletteEditor() {
    const Ref<Node> canvas = EditorKit::Canvas();
    const Ref<MapToolManager> editor = canvas->Add<MapToolManager>();
    canvas->Add<MouseManager>();
    canvas->Add<HotKeyManager>();

    BuildTopBar(canvas, editor);
    PalettePanels::Cursor(canvas);
    PalettePanels::Menus(canvas, {-452, -25, 360, 654});
    PalettePanels::Board(canvas, {-6, 9, 520, 586});
    editor->console = EditorKit::Console(canvas, {-6, -321, 520, 62});
    BuildRules(canvas, editor, {446, 248, 372, 108});
    PalettePanels::Goals(canvas, {446, 150, 372, 76});
    PalettePanels::Drops(canvas, {446, -9, 372, 230});
    PalettePanels::ExtraRows(canvas, {446, -241, 372, 222});
}

}  // namespace frelbix
