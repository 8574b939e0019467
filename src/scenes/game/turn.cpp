/*
 * Adds the managers that handle a turn and builds the views they drive: the move counter, the tool
 * bar and the banner for an armed tool. BuildTurn creates each manager in the same call that
 * builds its view, so the builders can store their nodes in it directly.
 */
#include "core/pools.h"
#include "engine/node.h"
#include "scenes/depths.h"
#include "scenes/game/game_scene.h"
#include "scenes/game/turn_views.h"
#include "scenes/kit/kit.h"
#include "turn/drag_thresholder.h"
#include "turn/drop_manager.h"
#include "turn/input_manager.h"
#include "turn/move_manager.h"
#include "ui/ingame/ui_manager.h"
#include "ui/popups/item_use_popup.h"

namespace frelbix {
namespace {

// The tutorial's hole for the moves is this box with 8 units added on each side, written out in
// numbers, so a change here is needed there too.
constexpr Kit::Box kMoveCounterBox{-258, 528, 156, 164};

// Returns the number; its parent is the whole view.
Ref<Text> AddMoveView(Ref<Node> parent, std::string name, Picture panel, Color captionColor) {
    const Ref<Node> view =
        Kit::Panel(parent, std::move(name), {0, 0, kMoveCounterBox.width, kMoveCounterBox.height}, panel)->node;
    Kit::LocalLabel(view, "Caption", "Hud_Moves", {0, 49, 128, 30}, {24, captionColor});
    return Kit::Label(view, "Count", "", {0, -12, 132, 110}, {84, kWhite});
}

// Two views fill the same box, violet for the usual count and red for the last moves. The red one
// starts hidden, so one is seen at a time.
void BuildMoveCounter(Ref<Node> parent, Ref<MoveManager> moves) {
    const Ref<Node> counter = Kit::Group(parent, "MoveCounter", kMoveCounterBox);
    moves->MoveCountText = AddMoveView(counter, "Moves", "ui/panel_violet", Color::Hex(0xe0d0ff));
    moves->MoveObj = moves->MoveCountText->node->Parent();
    moves->MoveCountText_5Left = AddMoveView(counter, "LastMoves", "ui/panel_red", Color::Hex(0xffdcdc));
    moves->MoveObj_5LEft = Kit::Hidden(moves->MoveCountText_5Left->node->Parent());
}

}  // namespace

void BuildTurn(const GameStage& stage) {
    stage.managers->Add<InputManager>();
    stage.managers->Add<DropManager>();
    stage.managers->Add<DragThresholder>();

    // The tutorial looks this layer up by the name MoveLayer.
    BuildMoveCounter(Kit::Layer(stage.canvas, "MoveLayer", Depth::kHud), stage.managers->Add<MoveManager>());
    BuildToolBar(stage.canvas, stage.managers->Add<UIManager>());
    BuildItemUseBanner(stage.canvas, stage.managers->Add<ItemUsePopup>());
    PopupPool().Register("ItemShopPopup", BuildItemShopPopup);
}

}  // namespace frelbix
