/*
 * Keeps a cell's floor, fences and marks in step. The floor hangs on `tileType`: ChangeFloor
 * writes it and derives the flags, colour and picture from it, so a new type has to go that way.
 * SetTile prepares the cell and must run before fences, path pictures or marks are added, since it
 * clears them. In play SetSandTile wears the cover down hit by hit, and SetFenceTile removes
 * fences whose `isFence` was cleared elsewhere; both send points to ScoreManager and take effects
 * from the collect pool.
 */
#include "board/tile_object.h"

#include <fmt/format.h>

#include "board/object_utils.h"
#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/game_utils.h"
#include "core/image_manager.h"
#include "core/pools.h"
#include "engine/component.h"
#include "engine/draw/sprite.h"
#include "engine/node_state.h"
#include "goals/goal_manager.h"
#include "level/score_manager.h"
#include "obstacles/warp_hole.h"
#include "platform/log.h"

namespace frelbix {
namespace {

constexpr int kSandPoints = 100;
constexpr int kColorTilePoints = 300;
constexpr int kFencePoints = 100;
constexpr float kEffectSeconds = 0.9f;

// The smaller the z, the further forward: a tutorial tile at -1000 stands before a tool's at -500.
constexpr float kTutorialDepth = -1000;
constexpr float kToolDepth = -500;
constexpr float kMarkedFenceDepth = -600;
constexpr float kFenceDepth = -20;

constexpr Vec3 kWarpEntrancePlace{0, -0.6f, -98};
constexpr Vec3 kWarpExitPlace{0, 0.6f, -98};
// By side, clockwise from the top, relative to the tile's node.
constexpr Vec3 kFenceBreakPlaces[kSideCount] = {
    {-0.005f, 0.48f, -1000}, {0.399f, 0.239f, -1000},  {0.4f, -0.226f, -1000},
    {0, -0.502f, -1000},     {-0.39f, -0.232f, -1000}, {-0.4f, 0.23f, -1000},
};

// Picture 0 serves every floor without a cover. Plain sand takes its layer count, 1 to 4, and
// colour tiles lie further on, offset by their colour's number.
Picture FloorPicture(TileType type) {
    constexpr int kBeforeColorTiles = 6;
    const int index = IsColorTile(type) ? kBeforeColorTiles + static_cast<int>(TileColor(type)) : SandLayers(type);
    return ImageManager::Instance()->BackGroundTile[index];
}

// The floor after one hit.
TileType Worn(TileType type) {
    // Levels are consecutive values, so Sand_Tile_Lv3 becomes Sand_Tile_Lv2. A last layer goes on
    // to the bare floor, and so does a colour tile, whose layer count is 0.
    if (SandLayers(type) > 1) return static_cast<TileType>(static_cast<int>(type) - 1);
    return IsPogoPathTile(type) ? TileType::Pogo_Tile : TileType::Tile_Normal;
}

void ChangeFloor(TileObject& tile, TileType type) {
    tile.Attr().tileType = type;
    tile.isPaperTile = IsCoveredTile(type);
    tile.isColorTile = IsColorTile(type);
    tile.isPogoTile = IsPogoPathTile(type);
    tile.colorType = TileColor(type);
    // The path's own picture shows only once the cover is gone; without one, a bare path cell gets
    // picture 0.
    tile.SetFloorPicture(type == TileType::Pogo_Tile && tile.tempPogoImage ? tile.tempPogoImage : FloorPicture(type));
}

void AddWarpHole(const TileObject& tile) {
    const TopLayerType layer = tile.Attr().topLayerType;
    if (layer != TopLayerType::Warp_Start && layer != TopLayerType::Warp_End) return;

    const bool isEntrance = layer == TopLayerType::Warp_Start;
    const Ref<Node> node = GameUIPool().Spawn(isEntrance ? "WarpHole_2" : "WarpHole_1", tile.TopLayerObj);
    LocalPosition(*node) = isEntrance ? kWarpEntrancePlace : kWarpExitPlace;

    const PictureList& pictures = ImageManager::Instance()->WarpHole;
    const int index = tile.Attr().tileIndex % pictures.Size();
    const Ref<WarpHole> hole = GetOn<WarpHole>(*node);
    // A negative `tileIndex` stays negative under %, and the hole then keeps the pictures it has.
    // With 5 pictures, 7 gives picture 2.
    if (index >= 0) hole->warpHoleImage1->picture = hole->idleImage1->picture = pictures[index];
}

// `color` is None for sand.
void Reward(Ref<TileObject> tile, ColorType color) {
    const bool isSand = color == ColorType::None;
    GoalManager::Instance()->CheckSandTile(tile, isSand ? 0 : static_cast<int>(color));
    ++(isSand ? GameGlobalData.quest_paperflight_remove : GameGlobalData.quest_colorpaperflight_remove);
    ScoreManager::Instance()->AddScore(isSand ? kSandPoints : kColorTilePoints, nullptr, true, tile);
}

// Takes the type from before the hit. Sand that had three or four layers gets no effect.
void PlayWear(DataPos cell, TileType before) {
    Pool& pool = CollectEffectPool();
    const int layers = SandLayers(before);
    if (IsColorTile(before)) {
        const std::string effect = GameUtils::ColorVariant("FX_ColordPaperTile", TileColor(before));
        pool.SpawnFor(kEffectSeconds, effect, ObjectUtils::GetPosFX(cell));
    } else if (layers <= 2) {
        const char* effect = layers == 1 ? "FX_ColordPaperTileW" : "FX_ColordPaperTileWS";
        pool.SpawnFor(kEffectSeconds, effect, ObjectUtils::GetPosFX_TilePaper(cell));
    }
}

}  // namespace

void TileObject::OnCreate() {
    tileObjectAttribute = Get<TileObjectAttribute>();
}

void TileObject::SetTile() {
    // A bad type is logged, not refused: it counts as uncovered and gets picture 0.
    if (Type() < TileType::Blank || Type() >= TileType::TILE_MAX) {
        Log::Error("[TileObject] no such tile at ({}, {}): type {}", Cell().x, Cell().y, static_cast<int>(Type()));
    }
    isDeleteColor = false;
    // Has to precede ChangeFloor, which would show an earlier path picture on a bare path cell. A
    // new one can only be set after SetTile.
    tempPogoImage = {};
    ChangeFloor(*this, Type());
    for (int side = 0; side < kSideCount; ++side) SetFence(side, kNoFence);
    SetActive(*TopLayerObj, Attr().topLayerType != TopLayerType::None);
    AddWarpHole(*this);
    InittDeleteTile();
    InitTile();
}

void TileObject::SetFloorPicture(Picture picture) {
    GetOn<Sprite>(*IdleObj)->picture = picture;
}

void TileObject::SetPogoStartTile(int side) {
    SetFloorPicture(ImageManager::Instance()->PogoTileStart[side]);
}

void TileObject::SetSandTile(ColorType blockColor, bool isClearTile) {
    const TileType before = Type();
    if (!IsCoveredTile(before)) return;
    // Plain sand yields to any colour, a colour tile only to its own unless one of the two
    // overrides is set.
    if (IsColorTile(before) && blockColor != TileColor(before) && !isDeleteColor && !isClearTile) return;

    AudioManager::PlayEffect(SoundCommon::COLOR_TILE_DELETE);
    // Paid only by the hit that bares the floor, and before ChangeFloor, so the managers still
    // find the tile covered. Going from Sand_Tile_Lv2 to Sand_Tile_Lv1 earns nothing.
    if (!IsCoveredTile(Worn(before))) Reward(this, TileColor(before));
    ChangeFloor(*this, Worn(before));
    PlayWear(Cell(), before);
}

void TileObject::SetFence(int side, int type) {
    fenceType[side] = type;
    isFence[side] = type != kNoFence;
    SetActive(*fenceObjs[side], isFence[side]);
    // kNoFence must leave here, as `type - 1` would give index -1.
    if (!isFence[side]) return;
    // Each side has its own drawing, so that the light falls the same way on all of them.
    const Picture piece = ImageManager::Instance()->fenceImage[type - 1];
    GetOn<Sprite>(*fenceObjs[side])->picture = piece ? Picture(fmt::format("{}_{}", piece.Name(), side)) : piece;
}

void TileObject::SetFenceTile() {
    for (int side = 0; side < kSideCount; ++side) {
        // A cleared `isFence` beside a type still set is the request to break. Clearing through
        // SetFence drops the type too, and so brings neither effect nor points.
        if (fenceType[side] != kBreakableFence || isFence[side]) continue;
        // Also resets the type, so a second call does not pay for this side again.
        SetFence(side, kNoFence);

        const Ref<Node> effect = CollectEffectPool().Spawn(fmt::format("FX_Wall0{}", side + 1), node);
        LocalPosition(*effect) = kFenceBreakPlaces[side];
        CollectEffectPool().DespawnAfter(kEffectSeconds, effect);
        ScoreManager::Instance()->AddScore(kFencePoints, nullptr, true, this, false, side + 1);
        AudioManager::PlayEffect(SoundCommon::FENCE_DESTOY);
    }
}

void TileObject::HintObjectSetActive(bool isActive, const std::array<bool, kSideCount>& isLineOpen) {
    SetActive(*HintObject, isActive);
    for (int side = 0; side < kSideCount; ++side) SetActive(*HintObjs[side], isLineOpen[side]);
}

void TileObject::InitTile() {
    SetActive(*HintObject, false);
    SetActive(*SpecialEffectObj, false);
}

// Shares the node's z with SetItemTile: the last call wins, and either reset returns the tile to
// 0.
void TileObject::SetTutorialTile() {
    LocalPosition(*node).z = kTutorialDepth;
}

void TileObject::initTutorialTile() {
    LocalPosition(*node).z = 0;
}

void TileObject::SetItemTile() {
    LocalPosition(*node).z = kToolDepth;
}

void TileObject::initItemTile() {
    LocalPosition(*node).z = 0;
}

void TileObject::SetDeleteTile() {
    LocalPosition(*FenceObject).z = kMarkedFenceDepth;
}

void TileObject::InittDeleteTile() {
    LocalPosition(*FenceObject).z = kFenceDepth;
}

}  // namespace frelbix
