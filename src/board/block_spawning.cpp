// Every block starts its life here. Pooled objects remember their last one, so everything is set afresh.
#include "board/block_flags.h"
#include "board/block_selectors.h"
#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/hexa_object_move_controller.h"
#include "board/object_utils.h"
#include "core/game_global_data.h"
#include "core/pools.h"
#include "engine/component.h"
#include "engine/node_state.h"
#include "engine/random.h"
#include "level/game_manager.h"
#include "obstacles/bomb_block.h"
#include "obstacles/bubble_fish_block.h"
#include "obstacles/cushion_block.h"
#include "obstacles/jandi_block.h"
#include "obstacles/lego_block.h"
#include "obstacles/pocket_block.h"
#include "obstacles/random_box_block.h"
#include "obstacles/top_spin_block.h"
#include "platform/log.h"

namespace frelbix {
namespace {

constexpr float kPogoStickDepth = -1;

// Shows a fresh block as what it is. Its attributes and flags are set, but for what its layer forbids.
using SetUp = void (*)(HexaObject&);

// A colour that is still Random, as on a fake block, gets a face here but stays Random in the
// attributes.
void SetUpPlain(HexaObject& block) {
    block.Get<NormalBlockSelector>()->SetColor(block.Color());
}

void SetUpSpecial(HexaObject& block) {
    block.Get<SpecialBlockSelector>()->SetTypeAndColor(block.Type(), block.Color());
}

void SetUpGrass(HexaObject& block) {
    const Ref<Jandi_Block> grass = block.Get<Jandi_Block>();
    grass->isBunny = block.Obstacle() == ObstacleType::Bunny;
    // Pictures count from 0 and grass levels from 1, so level 3 shows picture 2.
    grass->SetImage(GrassLevel(block.Layer()) - 1);
    // GetRandomBlockByFly looks in this list before it searches the board, so a bunny has to be
    // entered here to be a boomerang's first choice.
    if (grass->isBunny) GameManager::Instance()->BunnyObjects.push_back(&block);
}

void SetUpBomb(HexaObject& block) {
    ++CreateManager::Instance()->BombCollectCount;
    using State = Bomb_Block::State;
    // The recipe's modeIndex doubles as the bomb's step. A number outside Step_1 to Step_4 leaves
    // currentState alone.
    const auto step = static_cast<State>(block.Attr().modeIndex);
    if (step >= State::Step_1 && step <= State::Step_4) block.Get<Bomb_Block>()->currentState = step;
}

void SetUpPocketBall(HexaObject& block) {
    ++GameGlobalData.pocketBallCount;
    block.Get<Pocket_Block>()->SetUp();
}

void SetUpFish(HexaObject& block) {
    block.Get<BubbleFish_Block>()->SetImage(block.Obstacle() == ObstacleType::BubbleFish_R ? 1 : 0);
    GameManager::Instance()->BubbleFishObject.push_back(&block);
}

// One row tells SpawnBlocks how to build a kind: which template to take, whether a colour survives
// Conform, whether isObstacle is forced on, and what to run once attributes and flags are set.
struct Kind {
    ObstacleType obstacle;
    std::string_view templateName;
    bool hasColor;
    bool isAlwaysObstacle;  // otherwise the recipe says
    // Kinds that need no further work, such as Pierrot, keep this empty function, so SpawnBlocks
    // can call setUp without a test.
    SetUp setUp = [](HexaObject&) {};
};

// These three share the obstacle None and so cannot be told apart by it. Conform compares
// addresses instead, which means a Kind must be passed on by reference or pointer and never as a
// copy.
constexpr Kind kGrass{ObstacleType::None, "JandiBlock", false, true, SetUpGrass};
constexpr Kind kPlain{ObstacleType::None, "Normal_Block", true, false, SetUpPlain};
constexpr Kind kSpecial{ObstacleType::None, "Special_Block", true, false, SetUpSpecial};

// clang-format off
constexpr Kind kObstacles[] = {
    {ObstacleType::Bomb,            "Bomb_Block",      true,  false, SetUpBomb},
    {ObstacleType::PocketBall,      "Poketball_Block", true,  false, SetUpPocketBall},
    {ObstacleType::RandomBox,       "RandomBox_Block", true,  false,
     [](HexaObject& block) { block.Get<RandomBox_Block>()->SetColor(block.Color()); }},
    {ObstacleType::Lego,            "LegoBlcok",       false, true,
     [](HexaObject& block) { block.Get<Lego_Block>()->SetImage(); }},
    {ObstacleType::TopSpin,         "TopSpinBlock",    false, true,
     [](HexaObject& block) { block.Get<TopSpinBlock>()->SetTopSpin(); }},
    {ObstacleType::Cushion,         "Cushion",         false, true,
     [](HexaObject& block) { block.Get<Cushion_Block>()->SetCushion(); }},
    {ObstacleType::BubbleFish_L,    "BubbleFishBlock", false, true,  SetUpFish},
    {ObstacleType::BubbleFish_R,    "BubbleFishBlock", false, true,  SetUpFish},
    {ObstacleType::Pierrot,         "JackBlock",       false, false},
    {ObstacleType::PogoStick_Start, "PogoStart",       false, false},
    {ObstacleType::PogoStick_End,   "PogoEnd",         false, false},
    {ObstacleType::Pack,            "PackBlock",       false, false},
};
// clang-format on

bool IsInRange(const BlockRecipe& recipe) {
    return recipe.blockType >= BlockType::Blank && recipe.blockType < BlockType::BLOCK_MAX &&
           recipe.colorType >= ColorType::None && recipe.colorType < ColorType::COLOR_MAX &&
           recipe.obstacleType >= ObstacleType::None && recipe.obstacleType <= ObstacleType::BubbleFish_Sleep &&
           recipe.obstacleLayerType >= ObstacleLayerType::None &&
           recipe.obstacleLayerType <= ObstacleLayerType::Jandi_5;
}

// Null for a recipe that names nothing that can stand on the board.
const Kind* KindOf(const BlockRecipe& recipe) {
    // The first match wins. Grass hides whatever else the recipe says, and a Normal block uses the
    // plain template even with an obstacle type. An obstacle in the table comes before a special
    // type, so a rocket recorded as a Bomb becomes a bomb.
    if (IsGrass(recipe.obstacleLayerType)) return &kGrass;
    if (recipe.blockType == BlockType::Normal) return &kPlain;
    const Kind* obstacle = std::ranges::find(kObstacles, recipe.obstacleType, &Kind::obstacle);
    if (obstacle != std::end(kObstacles)) return obstacle;
    // Reached by obstacle types without a row, such as None or BubbleFish_Sleep. Only a special
    // block type can still save the recipe.
    return IsSpecial(recipe.blockType) ? &kSpecial : nullptr;
}

// Whether that obstacle acts through a component of its own template, which a plain block lacks.
bool NeedsOwnTemplate(ObstacleType obstacle) {
    using enum HexaObjectDefine::ObstacleType;
    return IsBubbleFish(obstacle) || IsPogoStick(obstacle) ||
           Contains(std::vector{Lego, PocketBall, Pierrot, TopSpin, Cushion}, obstacle);
}

// Strikes from the recipe what a block of that kind cannot be. Stored levels have any number for the colour of a
// colourless obstacle: the editor's jack has -4.
void Conform(BlockRecipe& recipe, const Kind& kind) {
    const auto& colors = GameGlobalData.randomColorList;
    // The colour is drawn even for a kind that loses it further down, so moving this line can
    // change what later draws from Random::Rules yield. With an empty list the colour stays
    // Random.
    if (recipe.colorType == ColorType::Random && !colors.empty()) recipe.colorType = Random::Rules().Pick(colors);
    // Without this, grass recorded as Normal would pass for a plain block wherever the type is
    // tested, for instance in OfKind.
    if (&kind == &kGrass || kind.obstacle == ObstacleType::Bomb) recipe.blockType = BlockType::Blank;
    if (&kind == &kGrass && recipe.obstacleType != ObstacleType::Bunny) recipe.obstacleType = ObstacleType::None;
    if (&kind == &kPlain && NeedsOwnTemplate(recipe.obstacleType)) recipe.obstacleType = ObstacleType::None;
    // The ending fires special blocks until none is left, and this one would never go.
    if (NeedsOwnTemplate(kind.obstacle) && recipe.blockType == BlockType::Rainbow) recipe.blockType = BlockType::Blank;
    // A Lego block recorded with colour -4 leaves here with None and then passes IsInRange.
    // Rainbow loses its colour although its template has one.
    if (!kind.hasColor || recipe.blockType == BlockType::Rainbow) recipe.colorType = ColorType::None;
    // This can only switch the mark on: Lego is an obstacle even if the recipe denies it, while a
    // Bomb keeps what the recipe says.
    recipe.isObstacle |= kind.isAlwaysObstacle;
}

// Sets position, cell and attributes but not the four permissions. The caller still has to write
// the flags, run setUp and call InitBlock, or the block keeps the permissions of its last life.
HexaObject& TakeFromPool(std::string_view templateName, DataPos cell, const BlockRecipe& recipe) {
    HexaObject& block = *GetOn<HexaObject>(*BlockPool().Spawn(templateName, CreateManager::Instance()->Blocks));
    LocalPosition(*block.node) = ObjectUtils::GetRestPos(cell);
    block.hexaObjectMoveController->Reset();
    block.isFlag = false;
    block.isRemoveTile = true;

    HexaObjectAttribute& attributes = block.Attr();
    attributes.SetCell(cell);
    attributes.blockType = recipe.blockType;
    attributes.colorType = recipe.colorType;
    attributes.obstacleType = recipe.obstacleType;
    attributes.obstacleLayerType = recipe.obstacleLayerType;
    attributes.modeIndex = recipe.modeIndex;
    attributes.isObstacle = recipe.isObstacle;
    attributes.isAround = attributes.isPoint = attributes.isChangePogo = false;
    return block;
}

}  // namespace

// Settles the kind, cleans the recipe, and only then takes an object from the pool, so a refused
// recipe returns null with nothing to give back. The recipe is a copy; the caller's own stays
// unchanged.
Ref<HexaObject> CreateManager::SpawnBlocks(DataPos cell, BlockRecipe recipe) {
    const Kind* kind = KindOf(recipe);
    if (kind) Conform(recipe, *kind);
    // The range test follows Conform because stored levels may hold values that Conform strikes
    // out. Testing first would refuse them.
    if (!kind || !IsInRange(recipe)) {
        Log::Error("[CreateManager] no such block at ({}, {}): type {}, colour {}, obstacle {}, layer {}", cell.x,
                   cell.y, int(recipe.blockType), int(recipe.colorType), int(recipe.obstacleType),
                   int(recipe.obstacleLayerType));
        return nullptr;
    }

    HexaObject& block = TakeFromPool(kind->templateName, cell, recipe);
    BlockFlags::OfKind(block.Attr()).WriteTo(block.Attr());
    kind->setUp(block);
    // Has to follow WriteTo, which sets every permission: the other way round, a roped block could
    // be swapped.
    RestrictByLayer(block.Attr());
    if (block.IsSlime()) block.StopDeleteLayer();
    block.InitBlock();
    if (kind->obstacle == ObstacleType::PogoStick_Start) LocalPosition(*block.node).z = kPogoStickDepth;
    InsertBlockData(&block);
    return &block;
}

// A fake block is never filed in the registry, so BlockAt does not find it and board walks pass it
// by. Only fakeBlocks leads back to it. The recipe skips Conform, which keeps the colour Random
// and makes setUp choose just a face.
void CreateManager::MakeFakeBlock(DataPos cell) {
    HexaObject& block = TakeFromPool(kPlain.templateName, cell, {BlockType::Fake, ColorType::Random});
    BlockFlags{.isRemovable = true}.WriteTo(block.Attr());
    kPlain.setUp(block);
    block.InitBlock();
    fakeBlocks.push_back(&block);
}

void CreateManager::DeleteFakeBlocks() {
    for (const Ref<HexaObject>& block : fakeBlocks) BlockPool().Despawn(block->node);
    fakeBlocks.clear();
}

Ref<HexaObject> ObjectUtils::ChangeBlock(Ref<HexaObject> block, BlockType blockType, bool isUfo, bool isNoRandom) {
    const Ref<CreateManager> board = CreateManager::Instance();
    BlockPool().Despawn(block->node);
    // The cell must be empty before the new block is spawned, since InsertBlockData does not
    // replace a block that is already filed.
    board->DeleteBlockData(block);

    // When isNoRandom is true, a rocket's type is drawn afresh from kRocketTypes; when false, the
    // requested type stands.
    if (IsRocket(blockType) && isNoRandom) blockType = Random::Rules().Pick(kRocketTypes);
    // Cell, colour and layer are read as arguments, before SpawnBlocks can take the same object
    // from the pool and overwrite them.
    const Ref<HexaObject> special = board->SpawnBlocks(
        block->Cell(), {.blockType = blockType, .colorType = block->Color(), .obstacleLayerType = block->Layer()});
    if (isUfo) special->SetDeleteBlock();
    return special;
}

}  // namespace frelbix
