/*
 * Adds the managers for matches, hints and shuffles and builds the views that go with them. The
 * shuffle banner is built first and then handed to ShuffleManager as two nodes, the whole banner
 * and the caption under its ribbon.
 */
#include "engine/node.h"
#include "match/match_manager.h"
#include "scenes/depths.h"
#include "scenes/game/forced_hint_view.h"
#include "scenes/game/game_scene.h"
#include "scenes/kit/kit.h"
#include "turn/hint_manager.h"
#include "turn/shuffle_manager.h"

namespace frelbix {
namespace {

void BuildShuffleBanner(Ref<Node> canvas, ShuffleManager& shuffle) {
    const Ref<Node> banner = Kit::Group(Kit::Layer(canvas, "Shuffle", Depth::kBanner), "ShuffleText");

    // Added first, so that it hangs from behind the ribbon.
    const Ref<Node> caption = Kit::Panel(banner, "Caption", {0, -62, 400, 130})->node;
    // The ribbon ends 62 units below the banner's centre, which is the caption's own middle, so
    // icon and text sit 14 lower, on the half that stays in view.
    Kit::Icon(caption, "Icon", "icon/retry", {-140, -14}, 48)->color = Kit::kSoftInk;
    Kit::LocalLabel(caption, "Text", "Shuffle_Shuffling", {26, -14, 270, 56}, {38});

    const Kit::Hue hue = Kit::Hue::Purple;
    Kit::Panel(banner, "Ribbon", {0, 0, 680, 124}, Kit::InHue("ui/ribbon", hue));
    Kit::LocalLabel(banner, "Title", "Shuffle_NoMoreMatches", {0, 13, 540, 76}, Kit::Outlined(52, Kit::DarkTone(hue)));

    shuffle.ShuffleText = banner;
    shuffle.shuffleCaption = caption;
}

}  // namespace

void BuildMatching(const GameStage& stage) {
    stage.managers->Add<MatchManager>();
    stage.managers->Add<HintManager>();
    BuildShuffleBanner(stage.canvas, *stage.managers->Add<ShuffleManager>());
    BuildForcedHintView(stage.canvas);
}

}  // namespace frelbix
