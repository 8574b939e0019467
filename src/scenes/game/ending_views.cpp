/*
 * Builds the level-clear banner, the finale title and the cannon, and ties them to GameManager,
 * which must exist by then. The banner is made at once and kept hidden, while the title is only
 * registered as a builder with the pool of game UI. The cannon is created without a parent,
 * outside the canvas that holds the banner.
 */
#include "core/pools.h"
#include "engine/animation/animator.h"
#include "engine/animation/effect_library.h"
#include "engine/node.h"
#include "level/game_manager.h"
#include "scenes/depths.h"
#include "scenes/game/level_views.h"
#include "scenes/kit/kit.h"

namespace frelbix {
namespace {

// In the lower left corner, which the board never reaches and the tool bar has left by then.
constexpr Vec3 kCannonAt{-2.55f, -5.55f, Depth::kToolBar - 160};

void AddRibbon(Ref<Node> parent, std::string key, Kit::Hue hue) {
    const Ref<Node> ribbon = Kit::Panel(parent, "Ribbon", {0, 0, 500, 100}, Kit::InHue("ui/ribbon", hue))->node;
    // Scales the title along with the ribbon, which comes out at 675 by 135.
    ribbon->localScale = Vec2(1.35f);
    Kit::LocalLabel(ribbon, "Title", std::move(key), {0, 10, 390, 64}, Kit::Outlined(48, Kit::DarkTone(hue)));
}

Ref<Node> BuildClearBanner(Ref<Node> canvas) {
    const Ref<Node> banner = Kit::Group(Kit::Layer(canvas, "Banners", Depth::kBanner), "LevelClear");
    Kit::Rays(banner, {0, 70}, 760);
    Kit::Icon(banner, "Guide", "character/guide_happy", {0, 170}, 300);
    AddRibbon(banner, "Banner_LevelClear", Kit::Hue::Pink);
    AddCanvasEffect(banner, "ClearConfetti");
    return Kit::Hidden(banner);
}

void BuildFinaleTitle(Ref<Node> title) {
    // In front of the fireworks.
    const Ref<Node> pop = title->AddChild("Pop");
    pop->localPosition.z = -400;
    AddRibbon(pop, "Banner_Finale", Kit::Hue::Purple);
    Effects::Build("FinaleTitleMotion", title);
}

}  // namespace

void BuildEndingViews(Ref<Node> canvas) {
    GameManager& level = *GameManager::Instance();
    level.levelClearObject = BuildClearBanner(canvas);
    GameUIPool().Register("FX_Finale", BuildFinaleTitle);

    const Ref<Node> cannon = Effects::Create("FinaleCannon", nullptr);
    cannon->localPosition = kCannonAt;
    level.animatorCannon = cannon->Get<Animator>();
    // The moving parts are looked up by name inside the effect, so "Aim" and "Muzzle" must keep
    // these names there.
    level.cannon = cannon->FindDeep("Aim");
    level.cannonPivot = cannon->FindDeep("Muzzle");
}

}  // namespace frelbix
