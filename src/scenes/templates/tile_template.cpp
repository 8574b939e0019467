/*
 * Builds one cell of the board's background, with its rim, lining, floor, hint, mark and fences,
 * and registers it with the pool. TileObject receives the nodes it has to switch; the rim and
 * lining are not handed to it.
 */
#include "scenes/templates/tile_template.h"

#include <fmt/format.h>

#include "board/tile_object.h"
#include "core/pools.h"
#include "engine/animation/effect_library.h"
#include "engine/draw/sprite.h"
#include "engine/node.h"

namespace frelbix {
namespace {

// Every cell has a whole rim. Its neighbours' linings and floors cover that, and what is left outlines the board.
constexpr Vec3 kRimPlace{0, 0, 2};
// A larger z lies further back: the rim at 2, this at 1, the floor in front at 0.
constexpr Vec3 kLiningPlace{0, 0, 1};

void BuildTile(Ref<Node> root) {
    root->Add<TileObjectAttribute>();
    const Ref<TileObject> tile = root->Add<TileObject>();

    AddSprite(root, "Rim", "tile/rim", kRimPlace);
    AddSprite(root, "Lining", "tile/rim_inner", kLiningPlace);
    tile->IdleObj = AddSprite(root, "Floor", "tile/bed")->node;
    tile->TopLayerObj = root->AddChild("TopLayer");
    tile->HintObject = Effects::Create("TileHint", root);
    tile->SpecialEffectObj = Effects::Create("TileMark", root);
    tile->FenceObject = root->AddChild("Fences");

    const Ref<Node> outline = tile->HintObject->Find("Outline");
    // Index `side` means the same side in both arrays. Each edge has its own picture,
    // "tile/hint_0" for side 0, while a fence starts without one.
    for (int side = 0; side < kSideCount; ++side) {
        tile->HintObjs[side] = AddSprite(outline, "Edge", fmt::format("tile/hint_{}", side))->node;
        tile->fenceObjs[side] = AddSprite(tile->FenceObject, "Fence")->node;
    }
}

}  // namespace

void RegisterTileTemplate() {
    GameUIPool().Register("BackgroundTile", BuildTile);
}

}  // namespace frelbix
