// Takes blocks off the board. One destroy cycle is a first pass and the follow-up passes of the special blocks that it
// fires. The passes only gather blocks on `_deleteList`; the one that finds no effect running destroys them all at
// once, and its end check starts the refill.
#pragma once

#include <vector>

#include "board/block_list.h"
#include "board/data_pos.h"
#include "core/hexa_object_define.h"
#include "core/singleton.h"
#include "match/special_match.h"

namespace frelbix {

class TileObject;

class DestroyManager : public Singleton<DestroyManager> {
public:
    // A pick shape in front of the whole board: while it is active, no touch reaches a block.
    Ref<Node> BlockBlocker;
    // The words that praise a move of that many clearings.
    Ref<Node> combo3;
    Ref<Node> combo5;
    Ref<Node> combo7;
    Ref<Node> combo9;

    // The colours that wild blocks have taken since the last follow-up pass.
    std::vector<ColorType> UseColorList;
    // What this cycle will destroy. A special block that stands here before its pass goes without firing.
    BlockList _deleteList;
    // Tiles with a fence that is open already but not yet shown broken.
    std::vector<Ref<TileObject>> _fenceDeleteList;
    // The last special block that the cycle tried to fire; the chain's points show there.
    Ref<HexaObject> specialblock;
    // Blocks that the boomerangs of this cycle avoid.
    BlockList FlyExceptList;

    // One pass. With `isAround` the blocks also hit the obstacles beside them. With `pogoOBject` that stick moves to
    // the cell of the list's last block.
    void DestoryBlocks_re(BlockList matchList, const SpecialMatchList& specialMatchList = {}, bool isAround = false,
                          Ref<HexaObject> pogoOBject = nullptr);
    // A pass that fires the special blocks of its list one after the other.
    Routine DestoryBlocks_reByRainBow(BlockList matchList, SpecialMatchList specialMatchList = {},
                                      bool isAround = false);
    static void OnCompleteMakeSpecialBlock();
    static Routine ComboEffect(Ref<Node> comboObj);

    // Removes the block, or hits it if it is covered or cannot be removed.
    void DestroyBlock(Ref<HexaObject> block);
    // Passes a matched block's hit on to the obstacles around it.
    static void DeleteBlock_LogicEffect(Ref<HexaObject> block);
    // Applies a destroyed block to the sand or colour tile under it.
    static void CheckTileObject(Ref<HexaObject> block);
    // Outside a cycle; counts for the goals and hits the tile.
    void DeleteImmediately(Ref<HexaObject> block);
    // Outside a cycle; does neither.
    void DeleteImmediately1(Ref<HexaObject> block);

    static void ShowDestroyEffectAndDespawnBlock(Ref<HexaObject> block, bool isEffect);
    static void ShowDestroyEffectOnly(Ref<HexaObject> block);
    // Flies a copy of a matched block into the special block that its match made. Returns the seconds it takes.
    static float ShowSpecialEffectMatch(Ref<HexaObject> block, Ref<Node> matchTarget);

    // Fires a special block and schedules the follow-up pass over what it hits. False if nothing will follow.
    bool GetBlockBySpecialBlock(Ref<HexaObject> block);
    // Has a wild block choose a colour, and appends the blocks of that colour. Returns the seconds until they are
    // hit, or 0 if no colour is left.
    float EffectUFO(Ref<HexaObject> UFOBlock, BlockList& blockList);
    Routine ShowRainbowEffect(Ref<HexaObject> rainbowBlock, BlockList mainMatchList);
    // These two only show; they return the seconds until the hit.
    static float ShowSpecialBlockFX(Ref<HexaObject> block, Ref<HexaObject> effectTargetBlock = nullptr);
    static float ShowFlyBlockFX(Ref<HexaObject> block, Ref<HexaObject> target);

    // The blocks in a TNT's reach. Breaks the fences and hits the bare sand there, at once.
    static BlockList GetTriangleBlocks(Ref<HexaObject> block);
    // The same blocks, with nothing touched.
    static BlockList GetTriangleOnlyBlocks(Ref<HexaObject> block);
    // Opens breakable fences around a cell. Types 1, 2 and 3 are a line through it: vertical, rising and falling.
    static void CheckDeleteFenceType(DataPos pos, int type);

protected:
    void OnCreate() override;

private:
    BlockList Gather(const BlockList& blocks, bool isAround);
    bool Fire(Ref<HexaObject> block);
    void MarkGathered();
    void DestroyGathered();
    void ScheduleEndCheck();
    void EndCheck();
    void PraiseCombo();
    Ref<HexaObject> ChooseFlyTarget(Ref<HexaObject> boomerang);
    void RevealRandomBox(Ref<HexaObject> box);

    // Gathered blocks that made way for a new special block. The plain ones, though back in the pool, have yet to be
    // counted and to hit their tile and neighbours. The others are done with, and only add to the chain's points.
    BlockList uncountedBlocks;
    int blocksTakenEarly = 0;
};

}  // namespace frelbix
