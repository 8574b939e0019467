#pragma once

#include <vector>

#include "board/data_pos.h"
#include "engine/ref.h"
#include "engine/tween.h"

namespace frelbix {

class Node;

// The arrows and the finger of one tutorial step, on loan from the game UI pool.
class TutorialPointers {
public:
    // An arrow that takes the place and the angle of a marker in the scene.
    void PointFrom(Ref<Node> marker);
    // Points down at a slot of the tool bar.
    void PointAtSlot(Ref<Node> slot);
    // 1 to 6 curve from the cell to its neighbours, clockwise from the top; 7 to 12 are their mirror images; 13 points
    // at the cell itself. Any other index shows nothing.
    void PointAtCell(DataPos cell, int arrowIndex);
    // Drags from one cell to the other, over and over.
    void ShowSwap(DataPos from, DataPos to);

    void GiveBack();

private:
    Ref<Node> Take(const char* templateName, Ref<Node> parent = nullptr);

    std::vector<Ref<Node>> icons;
    Tween fingerLoop;
};

}  // namespace frelbix
