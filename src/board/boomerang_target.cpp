// Where a boomerang flies: to a bunny; else to whatever is in the way; else, by chance, to something that serves an
// open goal; else to any plain block. A block that is listed twice is twice as likely.
#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/object_utils.h"
#include "board/tile_object.h"
#include "core/game_global_data.h"
#include "core/text_parse.h"
#include "destruction/destroy_manager.h"
#include "engine/random.h"
#include "goals/goal_manager.h"
#include "level/game_manager.h"
#include "services/network_manager.h"
#include "turn/move_manager.h"

namespace frelbix {
namespace {

constexpr int kCertain = 100;
constexpr int kEven = 50;

// A kind of goal, and the blocks whose hit would serve it.
struct Goal {
    std::string_view chanceOption;
    int defaultChance;
    bool isUrgent;  // on the last move it is certain, and comes before the obstacles
    bool isOpen = false;
    BlockList targets;

    int Chance(bool isLastMove) const {
        if (isUrgent && isLastMove) return kCertain;
        // A missing option, or one that is not a number, falls back to defaultChance.
        return TryParseInt(NetworkManager::Instance()->GameOption(chanceOption).value_or("")).value_or(defaultChance);
    }
};

struct Candidate {
    explicit Candidate(Ref<HexaObject> block) : block(block) {}

    // The members below are initialised in this order, from block and from one another, so block
    // must stay first and isInTheWay last.
    Ref<HexaObject> block;
    ObstacleType kind = block->Obstacle();
    bool isLayered = !block->IsUnlayered();
    // Rope does not count as firm: slime on a block makes this true, rope leaves it false.
    bool isFirmlyLayered = isLayered && !block->IsRoped();
    bool isObstacle = block->Attr().isObstacle && kind != ObstacleType::Pierrot;
    bool isAsleep = block->IsSleepingPocketBall();
    bool isAwakeBall = kind == ObstacleType::PocketBall && !isAsleep;
    // A sleeping pocket ball without a layer is not in the way, even if it is marked as an
    // obstacle.
    bool isInTheWay = isLayered || (isObstacle && !isAsleep);
};

class TargetSearch {
public:
    explicit TargetSearch(const BlockList& excluded) {
        // Has to come before the walk, because Consider fills a goal's targets only if that goal
        // is already open.
        FindOpenGoals();
        const BlockList& doomed = DestroyManager::Instance()->_deleteList;
        for (const Ref<HexaObject>& block : BoardBlocksByColumn()) {
            if (Contains(doomed, block) || Contains(excluded, block) || IsPogoStick(block->Obstacle())) continue;
            Consider(Candidate(block));
        }
    }

    // None when the board offers nothing.
    Ref<HexaObject> Choose() const {
        Random& random = Random::Rules();
        const bool isLastMove = MoveManager::Instance()->moveCount == 0;
        // With no moves left and an urgent goal open, the obstacles are passed over and the goals
        // get their draws even on a crowded board.
        const bool isPressed = isLastMove && (pogo.isOpen || balls.isOpen);
        if (!obstacles.empty() && !isPressed) return random.Pick(obstacles);

        // Every open goal has its draw, and the last one to succeed wins.
        Ref<HexaObject> choice;
        // The order is a ranking from weakest to strongest. On the last move with balls and pogo
        // both open, both draws succeed, and a pick for pogo replaces the one for balls.
        for (const Goal* goal : {&sand, &balls, &jacks, &tops, &legos, &pogo}) {
            if (!goal->isOpen) continue;
            // The draw is made before the targets are looked at, so an open goal uses up a number
            // even when it has none. A chance of 100 always succeeds.
            const bool isLucky = random.Range(0, kCertain) <= goal->Chance(isLastMove);
            if (isLucky && !goal->targets.empty()) choice = random.Pick(goal->targets);
        }
        // Without a choice this falls back to a plain block, and yields null only if there is none
        // of those either.
        return choice || plain.empty() ? choice : random.Pick(plain);
    }

private:
    void FindOpenGoals() {
        const int mode = GameGlobalData.GAME_MODE;
        sand.isOpen = mode == GAME_TILE && GoalManager::Instance()->GetSandTileCount() > 0;
        pogo.isOpen = mode == GAME_POGOSTIC && GameGlobalData.INGAME_STATE == GAME_PLAY;
        if (mode != GAME_COLLECT && mode != GAME_TILE) return;

        const auto& remaining = GoalManager::Instance()->colCount;
        std::size_t slot = mode == GAME_TILE ? 1 : 0;  // the tiles have the first
        for (const CollectObject& goal : GameGlobalData.collectList) {
            // The slot moves on for finished goals too, which keeps it in step with collectList:
            // in GAME_TILE the first entry there is read against colCount[1]. A goal without a
            // counter is skipped.
            if (slot >= remaining.size() || remaining[slot++] <= 0) continue;
            const ObstacleType kind = goal.collectObjectType.obstacleType;
            balls.isOpen |= kind == ObstacleType::PocketBall;
            jacks.isOpen |= kind == ObstacleType::Pierrot;
            tops.isOpen |= kind == ObstacleType::TopSpin;
            legos.isOpen |= kind == ObstacleType::Lego || (kind == ObstacleType::Pack && mode == GAME_COLLECT);
        }
    }

    void Consider(const Candidate& c) {
        const HexaObjectAttribute& attributes = c.block->Attr();
        const bool isColoredSpecial = attributes.isSpecialBlock && attributes.blockType != BlockType::Rainbow;
        Enter(plain, c,
              attributes.obstacleLayerType == ObstacleLayerType::None &&
                  (attributes.blockType == BlockType::Normal || isColoredSpecial));
        // The repeated entries act as weights. A roped Lego marked as an obstacle enters here and
        // again on the next line, so it is twice as likely as a roped plain block, which enters
        // only there.
        Enter(obstacles, c, c.isObstacle && c.isInTheWay);
        Enter(obstacles, c, c.isAsleep ? c.isFirmlyLayered : c.isLayered);

        // Each open goal takes its own targets, and enters most other things that are in the way once more.
        if (balls.isOpen) {
            Enter(balls.targets, c, c.isAwakeBall);
            // An awake ball enters only under a layer and a sleeping one only under a firm layer;
            // other blocks enter if they are in the way.
            Enter(obstacles, c, c.isAwakeBall ? c.isLayered : c.isAsleep ? c.isFirmlyLayered : c.isInTheWay);
        }
        // A sleeping ball that is not marked as an obstacle gets no extra entry for the jacks,
        // even under a layer.
        const bool isRecordedAsBlock = c.isAsleep && !attributes.isObstacle;
        ConsiderFor(jacks, c, c.kind == ObstacleType::Pierrot, c.isInTheWay && !isRecordedAsBlock);
        ConsiderFor(tops, c, c.kind == ObstacleType::TopSpin, c.isInTheWay);
        ConsiderFor(legos, c, c.kind == ObstacleType::Lego, c.isInTheWay);

        const Ref<TileObject> tile = c.block->Tile();
        if (!tile) return;
        if (pogo.isOpen && tile->isPogoTile) ConsiderOnPath(c, tile->Type() != TileType::Pogo_Tile);
        ConsiderFor(sand, c, (IsSandTile(tile->Type()) || tile->isColorTile) && !c.isAsleep, c.isInTheWay);
    }

    void ConsiderFor(Goal& goal, const Candidate& c, bool isTarget, bool isHindrance) {
        // A closed goal adds nothing. For an open one, a block that is a target goes to the
        // targets alone, even if it is also in the way.
        if (goal.isOpen) Enter(isTarget ? goal.targets : obstacles, c, isTarget || isHindrance);
    }

    // On a path tile that is not yet Pogo_Tile every block is a target. On one that is, a plain
    // block enters neither list, while a Lego enters both.
    void ConsiderOnPath(const Candidate& c, bool isCovered) {
        const bool blocksPath = c.kind != ObstacleType::None && c.kind != ObstacleType::PocketBall;
        Enter(pogo.targets, c, isCovered || blocksPath || c.isAwakeBall);
        Enter(obstacles, c, !isCovered && (blocksPath || (c.isAsleep && c.isLayered)));
    }

    static void Enter(BlockList& list, const Candidate& c, bool isAdmitted) {
        if (isAdmitted) list.push_back(c.block);
    }

    BlockList obstacles;
    BlockList plain;
    Goal sand{"tile_boomerang", kCertain, false};
    Goal balls{"poketball_boomerang", kEven, true};
    Goal jacks{"collect_boomerang", kCertain, false};
    // Tops and legos copy the option and the chance of jacks, which therefore has to be declared
    // before them.
    Goal tops = jacks;
    Goal legos = jacks;
    Goal pogo{"pogostick_boomerang", kEven, true};
};

}  // namespace

Ref<HexaObject> ObjectUtils::GetRandomBlockByFly(Ref<HexaObject> flyBlock, const BlockList& exceptBlock) {
    // A copy, so that striking the excluded bunnies leaves the game's own list whole.
    BlockList bunnies = GameManager::Instance()->BunnyObjects;
    std::erase_if(bunnies, [&](Ref<HexaObject> bunny) { return Contains(exceptBlock, bunny); });
    if (!bunnies.empty()) return Random::Rules().Pick(bunnies);

    if (const Ref<HexaObject> target = TargetSearch(exceptBlock).Choose()) return target;
    // With nothing left to aim at, an excluded block serves after all; if none was excluded, the
    // boomerang's own block is returned.
    return exceptBlock.empty() ? flyBlock : Random::Rules().Pick(exceptBlock);
}

}  // namespace frelbix
