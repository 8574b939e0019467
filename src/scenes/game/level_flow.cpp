/*
 * Adds the managers that run a level and builds the screen around the board: background, top bar,
 * ending views, blockers, popup layer and developer panel. GameManager and GamePlay come first,
 * because the views are stored in their fields or look them up. The board must have been built
 * before, since its blocks and tiles are taken from CreateManager.
 */
#include "board/create_manager.h"
#include "core/pools.h"
#include "engine/animation/effect_library.h"
#include "engine/node.h"
#include "goals/goal_manager.h"
#include "level/game_manager.h"
#include "level/game_play.h"
#include "level/score_manager.h"
#include "level/slide_manager.h"
#include "level/sub_boards.h"
#include "scenes/depths.h"
#include "scenes/game/game_scene.h"
#include "scenes/game/level_views.h"
#include "scenes/kit/kit.h"
#include "services/local_data_manager.h"
#include "services/network_manager.h"

namespace frelbix {
namespace {

// Sized so that it just covers the screen at the scale at which the intro leaves it.
Ref<Node> BuildBackground(Ref<Node> canvas) {
    constexpr Vec2 kBleed{2, 2};
    // The division is undone by the localScale set below, so the picture ends up 2 units larger
    // than the portrait canvas each way.
    const Vec2 size = (kPortraitCanvas + kBleed) / GamePlay::kBackdropScale;
    const Ref<Node> layer = Kit::Layer(canvas, "Background", Depth::kBackground);
    const Ref<Image> image = Kit::Panel(layer, "BackImage", {0, 0, size.x, size.y}, "background/game");
    image->fillsWindow = true;
    const Ref<Node> picture = image->node;
    picture->localScale = GamePlay::kBackdropScale;
    return picture;
}

void BuildScoreNumber(Ref<Node> number) {
    const Ref<Node> units = number->AddChild("Pop")->AddChild("Units");
    // Undoes the canvas scale, so that the label can be laid out in canvas units inside a node
    // measured in world units.
    units->localScale = Vec2(1 / kCanvasUnitsPerWorldUnit);
    Kit::Label(units, "Text", "", {}, {.size = 38, .color = kWhite, .outlineWidth = 5});
    Effects::Build("ScoreNumberMotion", number);
}

}  // namespace

// The opposite case to the score number: the effect is made in world units and enlarged to suit a
// parent on the canvas.
Ref<Node> AddCanvasEffect(Ref<Node> parent, std::string_view effect, Vec2 at) {
    const Ref<Node> node = Effects::Create(effect, parent);
    node->SetLocalXY(at);
    node->localScale = Vec2(kCanvasUnitsPerWorldUnit);
    return node;
}

void BuildLevelFlow(const GameStage& stage) {
    // Copies the locally stored level into the user's record, if there is one, before the level's
    // managers are added. Without a record nothing happens.
    if (auto& user = NetworkManager::Instance()->userInfo) user->game_level = LocalDataManager::Instance()->myLevel;

    GameManager& level = *stage.managers->Add<GameManager>();
    GamePlay& play = *stage.managers->Add<GamePlay>();
    stage.managers->Add<GoalManager>();
    stage.managers->Add<ScoreManager>();
    stage.managers->Add<SlideManager>();
    stage.managers->Add<SubBoards>();

    level.BlocksObject = CreateManager::Instance()->Blocks;
    level.TilesObject = CreateManager::Instance()->backgroundTiles;
    // The layers are the pools' own nodes, so whatever is done to a layer reaches all that hangs
    // from that pool.
    level.effectLayers = {EffectPool().node, PairEffectPool().node, CollectEffectPool().node};
    GameUIPool().Register("Num_Score_Easy", BuildScoreNumber);

    play.BackImage = BuildBackground(stage.canvas);
    BuildTopBar(stage.canvas);
    BuildEndingViews(stage.canvas);
    level.popUpBlocker = Kit::Hidden(Kit::Shade(stage.canvas, "PopupBlocker", Depth::kPopupBlocker));
    // Must be set before BuildGamePopups runs, which builds the update notice on this layer.
    play.PopupTr = Kit::Layer(stage.canvas, "Popups", Depth::kPopup);
    play.LoadingBlocker = Kit::LoadingCover(stage.canvas, "LoadingBlocker");
    BuildDeveloperPanel(stage.canvas);
}

}  // namespace frelbix
