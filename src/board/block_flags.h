// What may be done with a block follows from its kind and from the layer over it.
#pragma once

namespace frelbix {

class HexaObjectAttribute;

struct BlockFlags {
    bool isSpecial = false;
    bool isRemovable = false;
    bool isMovable = false;  // by a swap or a fall
    bool isShufflable = false;

    // As if it had no layer. A pocket ball counts as waiting.
    static BlockFlags OfKind(const HexaObjectAttribute& block);

    void WriteTo(HexaObjectAttribute& block) const;
};

// Takes away what the block's rope, slime or grass forbids.
void RestrictByLayer(HexaObjectAttribute& block);

}  // namespace frelbix
