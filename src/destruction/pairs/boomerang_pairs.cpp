// The boomerang's partner fires as it would alone, and three boomerangs fly at blocks outside its area.
#include <algorithm>

#include "board/object_utils.h"
#include "destruction/blast.h"
#include "destruction/destroy_manager.h"
#include "destruction/pairs/special_pair.h"
#include "goals/goal_manager.h"

namespace frelbix {
namespace {

// Flights per pair, whether one or both of the blocks are boomerangs.
constexpr int kFlights = 3;

float FireWithFlights(SpecialPair pair, const BlockList& area) {
    const Ref<HexaObject> boomerang = pair.OfKind(BlockType::Fly);
    // With two boomerangs, OfKind gives the first and PartnerOf the second, so these are still two
    // different blocks.
    const Ref<HexaObject> partner = pair.PartnerOf(BlockType::Fly);
    const bool areBothBoomerangs = partner->Type() == BlockType::Fly;
    boomerang->SetDeleteBlock();
    partner->SetDeleteBlock();
    float seconds = DestroyManager::ShowSpecialBlockFX(partner, boomerang);

    BlockList hits = area;
    BlockList avoided = area;
    // A boomerang partner is not put on the list here, only a partner of another kind.
    if (!areBothBoomerangs) avoided.push_back(partner);
    for (int flight = 0; flight < kFlights; ++flight) {
        const Ref<HexaObject> target = ObjectUtils::GetRandomBlockByFly(boomerang, avoided);
        // The longest effect decides when the match list is destroyed.
        seconds = std::max(seconds, DestroyManager::ShowFlyBlockFX(boomerang, target));
        // Each target is excluded from the draws that follow, as is the area the partner already
        // hits.
        avoided.push_back(target);
        hits.push_back(target);

        // Every flight counts for the goals; the boomerangs on the board are counted when they are destroyed.
        if (flight >= (areBothBoomerangs ? 2 : 1)) {
            // One boomerang leaves flights 1 and 2 to count here, two leave only flight 2. With
            // those on the board, both cases come to three.
            GoalManager::Instance()->CollectCheck(BlockType::Fly, boomerang->Color(), boomerang->Obstacle(), boomerang);
        }
    }
    AddToMatchList(hits);
    return seconds;
}

}  // namespace

float GetFlyXFlyBlock(SpecialPair pair) {
    pair.second->isRemoveTile = false;
    return FireWithFlights(pair, {});
}

float GetFlyXStripeBlock(SpecialPair pair) {
    pair.second->isRemoveTile = false;
    Blast blast(pair.first, pair.second);
    // The lines are collected before the flights are drawn, because FireWithFlights needs them as
    // the area to avoid.
    blast.HitHalfLines(AxisOf(pair.PartnerOf(BlockType::Fly)->Type()).directions);
    return FireWithFlights(pair, blast.Hits());
}

float GetFlyXTriangleBlock(SpecialPair pair) {
    Blast blast(pair.first, pair.second);
    blast.HitAround(Area::kTnt);
    return FireWithFlights(pair, blast.Hits());
}

float GetFlyXStarBlock(SpecialPair pair) {
    Blast blast(pair.first, pair.second);
    blast.HitHalfLines(Area::kTurtleLines);
    return FireWithFlights(pair, blast.Hits());
}

}  // namespace frelbix
