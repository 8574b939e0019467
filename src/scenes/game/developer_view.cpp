/*
 * Builds the developer's buttons from two tables of commands and places them in grids on a layer
 * of their own. The button that leads back to the editor depends on a test play alone, not on the
 * developer version. The panel's nodes and quest lines are created in every version and stored in
 * GamePlay, which must therefore exist beforehand; only the command buttons are left out when this
 * is no developer version.
 */
#include <span>

#include "core/game_global_data.h"
#include "core/version.h"
#include "engine/node_state.h"
#include "level/game_options.h"
#include "level/game_play.h"
#include "level/tool.h"
#include "scenes/depths.h"
#include "scenes/game/level_views.h"
#include "scenes/kit/kit.h"

namespace frelbix {
namespace {

// `run` is a plain function pointer, so a lambda in the tables can't capture anything. Those that
// need the GamePlay object fetch it when the button is pressed.
struct Command {
    const char* name;
    const char* caption;
    void (*run)();
};

constexpr Command kCommands[] = {
    {"dev_win", "Win", GamePlay::MClear},
    {"dev_star1", "1 star", [] { GamePlay::ClearBtn(1); }},
    {"dev_star2", "2 stars", [] { GamePlay::ClearBtn(2); }},
    {"dev_star3", "3 stars", [] { GamePlay::ClearBtn(3); }},
    {"dev_fail", "Fail", GamePlay::FailBtn},
    {"dev_restart", "Restart", GamePlay::ReStart},
    {"dev_more", "More", [] { GamePlay::Instance()->PopupTest(); }},
    {"dev_hide", "Hide", [] { GamePlay::Instance()->ClickOff(); }},
};

constexpr Command kFurtherCommands[] = {
    {"dev_punchgun", "Punch shop", [] { GamePlay::OpenItemShop(Tool::PunchGun); }},
    {"dev_sandshovel", "Shovel shop", [] { GamePlay::OpenItemShop(Tool::SandShovel); }},
    {"dev_dart", "Dart shop", [] { GamePlay::OpenItemShop(Tool::Dart); }},
    {"dev_netgun", "Net shop", [] { GamePlay::OpenItemShop(Tool::NetGun); }},
    {"dev_queue_shop", "Queue shop", [] { GamePlay::ClickTestItemShop(Tool::Scissors); }},
    {"dev_connection", "Queue offline", GamePlay::ClickTestConnectionLost},
    {"dev_forget_popup", "Forget popup", GamePlay::Quit},
    {"dev_shuffle", "Shuffle", GamePlay::ShuffleTest},
    {"dev_clear_board", "Clear board", GamePlay::AllBlockRemove},
    {"dev_editor", "Editor", GamePlay::BackToMapTool},
    {"dev_less", "Less", [] { GamePlay::Instance()->ClosePopupTest(); }},
};

constexpr float kRowWidth = 672;
constexpr float kRowHeight = 38;
constexpr float kGap = 4;
constexpr float kFirstRowY = 422;
// In a test play, beside the help button at the board's lower left corner and level with it.
constexpr Kit::Box kBackToEditor{-180, -474, 180, 48};

// The panel and the caption hang from the button's face, and the caption is narrower than the box
// by a gap on either side.
void AddButton(Ref<Node> parent, const Command& command, Kit::Box box) {
    const Ref<Node> face = Kit::FaceOf(Kit::BareButton(parent, command.name, box, command.run));
    Kit::Panel(face, "Back", {0, 0, box.width, box.height}, "ui/box")->color = Kit::kNavy.WithAlpha(0.9f);
    Kit::Label(face, "Caption", command.caption, {0, 0, box.width - 2 * kGap, box.height}, {19, kWhite});
}

// Fills the rows from left to right and centres the grid on x = 0. With 8 columns the pitch is 84,
// and the columns run from -294 to 294; with 4 it is 168, and they run from -252 to 252. `columns`
// must be greater than 0.
void AddGrid(Ref<Node> parent, std::span<const Command> commands, int columns, float topY) {
    const float pitch = kRowWidth / static_cast<float>(columns);
    for (int i = 0; i < std::ssize(commands); ++i) {
        const float x = (static_cast<float>(i % columns) + 0.5f) * pitch - kRowWidth / 2;
        // Whole-number division gives the row: with 4 columns, commands 0 to 3 stay at topY and
        // command 4 starts the row 38 below.
        const float y = topY - static_cast<float>(i / columns) * kRowHeight;
        AddButton(parent, commands[i], {x, y, pitch - kGap, kRowHeight - kGap});
    }
}

}  // namespace

void BuildDeveloperPanel(Ref<Node> canvas) {
    const bool isDeveloper = Version_FRX::Instance()->isDevVersion;
    const Ref<Node> layer = Kit::Layer(canvas, "Developer", Depth::kPopup - 50);
    if (IsTestPlay()) AddButton(layer, {"back_to_editor", "Back to editor", GamePlay::BackToMapTool}, kBackToEditor);

    GamePlay& play = *GamePlay::Instance();
    play.devObject = Kit::Group(layer, "Panel");
    // Even in a developer version the panel starts out hidden unless the cheat flag is set.
    SetActive(*play.devObject, isDeveloper && GameGlobalData.isCheat);
    play.popupTestObj = Kit::Hidden(Kit::Group(play.devObject, "More"));
    float questY = -410;
    // Taken by reference, so that each new label lands in GamePlay's own list. The lines go down
    // from -410 in steps of 28.
    for (Ref<Text>& line : play.questTexts) {
        line = Kit::Label(play.devObject, "Quest", "", {270, questY, 130, 28}, Kit::Outlined(22));
        questY -= 28;
    }
    // Comes after the fields have been filled, so GamePlay finds its panel and quest lines in any
    // version.
    if (!isDeveloper) return;
    // As many columns as commands, so they always take exactly one row: another command makes the
    // buttons narrower. The grid of further commands can thus start just one row lower.
    AddGrid(play.devObject, kCommands, std::ssize(kCommands), kFirstRowY);
    AddGrid(play.popupTestObj, kFurtherCommands, 4, kFirstRowY - kRowHeight);
}

}  // namespace frelbix
