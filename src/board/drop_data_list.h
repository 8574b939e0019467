#pragma once

#include <vector>

#include "board/data_pos.h"
#include "engine/component.h"

namespace frelbix {

class HexaObject;

struct DropData {
    DataPos dropPoint;
    int dropCount = 0;
    bool isDown = false;
    bool isFreeze = false;  // a pause on the cell
};

// A record of the cells that one block's fall passes through.
class DropDataList : public Component {
public:
    Ref<HexaObject> blockdata;
    std::vector<DropData> dropdataList;

    void init(Ref<HexaObject> block) { blockdata = block; }

    // Staying on a cell is no step, unless it is a pause.
    void addDropData(const DropData& step) {
        const bool isStill = !dropdataList.empty() && dropdataList.back().dropPoint == step.dropPoint;
        if (!isStill || step.isFreeze) dropdataList.push_back(step);
    }
};

}  // namespace frelbix
