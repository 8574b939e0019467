// The level editor's bar and windows, and where everything goes.
#include "editor/level/alert_window.h"
#include "editor/level/editor_input.h"
#include "editor/level/maptool_manager.h"
#include "editor/level/palette_panel.h"
#include "engine/component.h"
#include "engine/node_state.h"
#include "scenes/depths.h"
#include "scenes/editor/editor_scene.h"
#include "scenes/editor/level_editor_views.h"

namespace frelbix {
namespace LevelEditorViews {
namespace {

constexpr float kLeft = -632;
constexpr float kPaletteWidth = 408;
constexpr float kPanelsWidth = 368;
// The middle of the space between two panels of unequal width: the palette ends at -224 and the
// right-hand panels begin at 264, so the board is centred on 20.
constexpr float kBoardX = (kPaletteWidth - kPanelsWidth) / 2;
// What the panels leave of the 1264 between the outer edges: 488, less a gap on either side.
constexpr float kBoardWidth = -2 * kLeft - kPaletteWidth - kPanelsWidth - 2 * kGap;
constexpr float kConsoleHeight = 62;
constexpr float kBarY = 335;
constexpr Color kPlayColor = Color::Hex(0x2478e0);

constexpr std::pair<const char*, const char*> kHelp[] = {
    {"Left button", "Paint the selected item"},
    {"Right button", "Erase a cell, a goal or a drop entry"},
    {"1, 2, 3, 4 + right", "Erase just the tile, block, overlay or warp"},
    {"Shift + left, right", "Mark or unmark a drop point (no item selected)"},
    {"Shift + item", "Add it to the column's drops, or take it out"},
    {"Ctrl + item", "Make it a goal, or take it out"},
    {"Hold B, hold T", "See the pogo path; see under the warps"},
    {"Left, right arrow", "Previous or next level"},
    {"Enter, Tab, Esc", "Go to a level; next field; put the item down"},
    {"Pogo stick", "Leave its two ends bare; paint the path in order"},
    {"Warp holes", "Come in pairs: first the entrance, then the exit"},
};

// Lays the bar's controls out from left to right.
class Bar {
public:
    explicit Bar(Ref<Node> canvas) : node(Kit::Group(canvas, "Bar", {0, kBarY})) {}

    // Moves the cursor past the control and its gap, then returns a box placed by its middle. The
    // first call with a width of 84 takes the cursor from -632 to -544 and returns x = -590. Each
    // call uses up space, so a box that is needed twice must be kept.
    Box Next(float width, float gapAfter = 4) {
        left += width + gapAfter;
        return {left - gapAfter - width / 2, 0, width, 32};
    }
    // Takes a canvas x, as the bar's node lies at x 0. Skipping backwards would put new controls
    // on top of earlier ones.
    void SkipTo(float x) { left = x; }
    void Add(const char* name, const char* text, float width, Callback onClick, Color color = Form::kControl) {
        Form::PushButton(node, name, text, Next(width), std::move(onClick), color);
    }

    // Public because dropdowns, fields and hints are not made by Add: their builders hang them
    // here, in a box from Next.
    const Ref<Node> node;

private:
    // Where the next control's left edge will be.
    float left = kLeft;
};

// It stands over the board.
Ref<Node> Window(Ref<Node> canvas, const char* name, Vec2 size) {
    return EditorKit::Window(canvas, name, {kBoardX, 20, size.x, size.y});
}

Ref<AlertWindow> BuildAlert(Ref<Node> canvas) {
    const Ref<AlertWindow> alert = AddTo<AlertWindow>(*canvas);
    // No and Got it do the same thing, so they share this callback.
    const Callback close = Kit::Calls(alert, &AlertWindow::Close);
    alert->alertObject = Window(canvas, "Alert", {420, 170});
    alert->message = Kit::Label(alert->alertObject, "Message", "", {0, 28, 390, 90}, {18, Form::kText});
    // The pair No and Yes takes up the same strip as Got it, so AlertWindow is given both to
    // switch between; shown together they would overlap.
    alert->confirmationButtons = Kit::Group(alert->alertObject, "Confirmation", {0, -50});
    Form::PushButton(alert->confirmationButtons, "no", "No", {-70, 0, 120, 36}, close);
    Form::PushButton(alert->confirmationButtons, "yes", "Yes", {70, 0, 120, 36},
                     Kit::Calls(alert, &AlertWindow::YesButton), Form::kAccent);
    // A single button needs no group around it, so its own node serves as the thing to show or
    // hide.
    alert->gapWarningButtons =
        Form::PushButton(alert->alertObject, "got_it", "Got it", {0, -50, 120, 36}, close, Form::kAccent)->node;
    return alert;
}

Ref<Node> BuildHelp(Ref<Node> canvas) {
    const Ref<Node> window = Window(canvas, "Information", {620, 410});
    // Eleven rows at a pitch of 29 run from 174 down to -116. A twelfth would reach -158 and run
    // into the Close button, whose top edge is at -150, so a longer list needs a taller window.
    for (float y = 174; const auto& [gesture, effect] : kHelp) {
        Form::Label(window, "Gesture", gesture, {-212, y, 160, 26}, Align::Right, Kit::kGold);
        Form::Label(window, "Effect", effect, {90, y, 412, 26});
        y -= 29;
    }
    Form::PushButton(
        window, "close_help", "Close", {0, -168, 120, 36}, [window] { SetActive(*window, false); }, Form::kAccent);
    return window;
}

void BuildLoadingNotices(Ref<Node> canvas, Ref<MaptoolManager> editor) {
    editor->loadingObject = Kit::Label(canvas, "Loading", "Loading...", {kBoardX, 20, 300, 60}, Kit::Outlined(36));
    // In front of the board's blocks but behind the editor's windows, which stand at kBanner.
    LocalPosition(*editor->loadingObject->node).z = Depth::kHud;
    // Roomy enough for the endpoint's own words on what failed.
    editor->failureNotice = Window(canvas, "Failure", {420, 170});
    editor->failureText = Kit::Label(editor->failureNotice, "Message", "", {0, 28, 390, 90}, {18, Form::kText});
    // The notice has no plain Close; trying again is the one thing it offers.
    Form::PushButton(editor->failureNotice, "retry", "Try again", {0, -50, 140, 36},
                     Kit::Calls(editor, &MaptoolManager::Retry), Form::kAccent);
}

void BuildNavigation(Bar& bar, Ref<MaptoolManager> editor, EditorInput& input) {
    const auto calls = [editor](auto operation) { return Kit::Calls(editor, operation); };
    // Next is called once for two texts: version and stage share this slot, one above the other.
    const float x = bar.Next(84).x;
    editor->versionTxt = Hint(bar.node, "", {x, 10, 84, 18});
    editor->stageTxt = Form::Label(bar.node, "stage", "", {x, -8, 84, 20}, Align::Left, Kit::kGold);

    bar.Add("level_down", "<", 28, calls(&MaptoolManager::LevelDown));
    editor->levelDropdown = Form::Choice(bar.node, "level", {}, bar.Next(120));
    // The dropdown begins without options, and its index goes to LoadMap unchanged. Whoever fills
    // it must keep the options in the order that LoadMap counts in; the same holds for the
    // sub-levels and LoadSubMap.
    editor->levelDropdown->onValueChanged.Connect([editor](int index) { editor->LoadMap(index); });
    bar.Add("level_up", ">", 28, calls(&MaptoolManager::LevelUp));
    Hint(bar.node, "Go to", bar.Next(44), Align::Right);
    // The field belongs to EditorInput and not to the manager, as there is no button beside it.
    input.goToLevel = Form::Field(bar.node, "go_to_level", bar.Next(48));
    // Four characters make 9999 the highest level that can be typed.
    input.goToLevel->characterLimit = 4;
    bar.Add("new_stage", "New stage", 100, calls(&MaptoolManager::CreateNewStage));

    Hint(bar.node, "Sub-level", bar.Next(76), Align::Right);
    bar.Add("sub_level_down", "<", 28, calls(&MaptoolManager::SubLevelDown));
    editor->subLevelDropdown = Form::Choice(bar.node, "sub_level", {}, bar.Next(88));
    editor->subLevelDropdown->onValueChanged.Connect([editor](int index) { editor->LoadSubMap(index); });
    bar.Add("sub_level_up", ">", 28, calls(&MaptoolManager::SubLevelUp));
    bar.Add("add_sub_level", "Add", 48, calls(&MaptoolManager::SubLevelPlus));
    bar.Add("delete_sub_level", "Delete", 68, calls(&MaptoolManager::DeleteSubMap));
}

void BuildActions(Bar& bar, Ref<MaptoolManager> editor, Ref<AlertWindow> alert, Ref<Node> help) {
    using enum AlertWindow::Question;
    // Widths and gaps of these five buttons come to 58 + 62 + 62 + 76 + 94 + 4 * 4 = 368, exactly
    // the width of the panels they stand above. Widening one pushes the last beyond the right
    // edge.
    bar.Add("help", "Help", 58, [help] { SetActive(*help, !IsActive(*help)); });
    // Clear, Reset and Save go to the alert, which can ask before anything happens; Test play
    // calls the manager directly.
    bar.Add("clear", "Clear", 62, Kit::Calls(alert, &AlertWindow::AlertWindowClearActive, Clear));
    bar.Add("reset", "Reset", 62, Kit::Calls(alert, &AlertWindow::AlertWindowClearActive, Reset));
    bar.Add("save", "Save", 76, Kit::Calls(alert, &AlertWindow::AlertWindowEmptyIndexActive), Form::kAccent);
    bar.Add("test_play", "Test play", 94, Kit::Calls(editor, &MaptoolManager::GameStart), kPlayColor);
}

}  // namespace

Ref<CellView> ItemPicture(Ref<Node> parent, int item, Vec2 at, float scale) {
    const Ref<CellView> view = EditorKit::Cell(parent, "Item", at, scale);
    // This picture stands for an item and not for a place on a board, so the view is switched off
    // and ShowItem fills it once.
    view->SetEnabled(false);
    ShowItem(*view, item);
    return view;
}

std::vector<Ref<Node>> Tabs(Ref<Node> parent, Box bar,
                            const std::vector<std::pair<const char*, const char*>>& namesAndTexts) {
    const Ref<Node> group = Kit::Group(parent, "Tabs", bar);
    const float pitch = bar.width / float(namesAndTexts.size());
    std::vector<Ref<Node>> pages;
    for (const auto& [name, text] : namesAndTexts) {
        // pages.size() is this tab's index, as its page is pushed last. Two tabs in a bar 200 wide
        // have a pitch of 100 and stand at -50 and 50.
        const float x = pitch * (float(pages.size()) + 0.5f) - bar.width / 2;
        const Ref<Toggle> tab = Form::Tab(group, name, text, {x, 0, pitch - 4, bar.height});
        const Ref<Node> page = Kit::Hidden(Kit::Group(parent, text));
        tab->group = group;
        tab->onValueChanged.Connect([page](bool on) { SetActive(*page, on); });
        // True for the first tab alone. The handler has to be connected by now, because pages
        // start hidden and it is what shows the first one.
        tab->SetIsOn(pages.empty());
        pages.push_back(page);
    }
    return pages;
}

}  // namespace LevelEditorViews

// The manager is made after the panels: it starts loading when it is created, and they must be listening by then.
void BuildLevelEditor() {
    using namespace LevelEditorViews;
    const Ref<Node> canvas = EditorKit::Canvas();
    // The console and a gap below the board come off the column's height.
    const float boardHeight = kTop - kBottom - kConsoleHeight - kGap;
    BuildPalette(canvas, kLeft, kPaletteWidth);
    BuildBoard(canvas, {kBoardX, kTop - boardHeight / 2, kBoardWidth, boardHeight});
    BuildSidePanels(canvas, -kLeft - kPanelsWidth, kPanelsWidth);
    const Ref<AlertWindow> alert = BuildAlert(canvas);

    const Ref<MaptoolManager> editor = AddTo<MaptoolManager>(*canvas);
    editor->alert = alert;
    // In the same place as the alert, help and failure windows, over the board.
    editor->question = EditorKit::Question(canvas, {kBoardX, 20});
    const Ref<EditorInput> input = AddTo<EditorInput>(*canvas);
    editor->console = EditorKit::Console(canvas, {kBoardX, kBottom + kConsoleHeight / 2, kBoardWidth, kConsoleHeight});
    BuildLoadingNotices(canvas, editor);
    // One window with two users: EditorInput keeps it, and the Help button below toggles it.
    input->informWindow = BuildHelp(canvas);

    // Just a cursor for laying out; it ends with this function while its node stays on the canvas.
    Bar bar(canvas);
    BuildNavigation(bar, editor, *input);
    // Navigation ends at 204 and the actions begin at 264, so 60 units are free before a wider
    // navigation would run into them.
    bar.SkipTo(-kLeft - kPanelsWidth);
    BuildActions(bar, editor, alert, input->informWindow);
}

}  // namespace frelbix
