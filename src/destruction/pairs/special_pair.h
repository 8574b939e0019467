// Two special blocks that were swapped with each other fire as one, from the cell that the player dragged into.
//
// Each function below plays one kind of pair. It decides every hit at once, adds the blocks to the match list, starts
// its effects and returns the seconds until the list is destroyed. It may list the pair itself; the wrap-up sees to
// that.
#pragma once

#include "board/hexa_object.h"
#include "engine/guard.h"

namespace frelbix {

struct SpecialPair {
    Ref<HexaObject> first;  // the dragged block
    // Filed at the cell where the drag began, but until the wrap-up it reports the first one's.
    Ref<HexaObject> second;

    DataPos Cell() const { return first->Cell(); }
    Ref<HexaObject> OfKind(BlockType kind) const { return first->Type() == kind ? first : second; }
    Ref<HexaObject> PartnerOf(BlockType kind) const { return first->Type() == kind ? second : first; }
};

// Marks the blocks and adds them to the match list, each once.
void AddToMatchList(const BlockList& blocks);

float CheckRainBowXRainBow(SpecialPair pair);
// With many beams, the converted blocks reach the match list later than the returned time; `onConverted` tells when.
float CheckRainBowXSpecial(SpecialPair pair, Callback onConverted);

float GetFlyXFlyBlock(SpecialPair pair);
float GetFlyXStripeBlock(SpecialPair pair);
float GetFlyXTriangleBlock(SpecialPair pair);
float GetFlyXStarBlock(SpecialPair pair);

float GetStripeXStripeBlock(SpecialPair pair);
float GetTriangleXStripeBlock(SpecialPair pair);
float GetTriangleXTriangleBlock(SpecialPair pair);

float GetStarXStripeBlock(SpecialPair pair);
float GetStarXTriangleBlock(SpecialPair pair);
float GetStarXStarBlock(SpecialPair pair);

}  // namespace frelbix
