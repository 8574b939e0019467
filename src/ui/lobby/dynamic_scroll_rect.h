// A scroll view for long lists that keeps only a few items alive: one that leaves the view at one end is refilled by
// the list's owner and moved to the other.
#pragma once

#include <deque>
#include <vector>

#include "engine/widgets/scroll_view.h"

namespace frelbix {

class DynamicScrollRect : public ScrollView {
public:
    // The way in which the list runs from its first item. The content's pivot lies on that first edge.
    enum class Direction { Horizontal, Vertical, VerticalReverse };

    // A vertical list hangs each item this far below the top of its line.
    static constexpr float kVerticalDrop = 59;

    struct Setup {
        // Refills an item for a list index and returns the object to place there, normally the same one.
        std::function<Ref<Node>(Ref<Node> item, int index)> GetReplaceObject;
        // Children of the content, already filled for the indexes from `startListIndex` on, which begins a line.
        // Any that the list has no index for are hidden.
        std::vector<Ref<Node>> firstObjects;
        int startListIndex = 0;
        int maxListCount = 0;
        float itemSize = 0, itemSpacing = 0;
        int eachLineCount = 1;
        float itemAnotherSize = 0, itemAnotherSpacing = 0;  // across the list
        float listStartEventOffset = 0;                     // how much earlier items are pulled back to the start
    };

    explicit DynamicScrollRect(Direction direction)
        : ScrollView(direction == Direction::Horizontal), direction(direction) {}

    void Init(Setup newSetup);

    int ListStartIndex() const { return listStartIndex; }

protected:
    void OnFrame() override;

private:
    float LineSize() const { return setup.itemSize + setup.itemSpacing; }
    // The length of the lines that hold so many items.
    float LengthOf(int itemCount) const;
    int EndIndex() const { return listStartIndex + static_cast<int>(items.size()); }
    float ScrollDistance() const;
    float ViewSize() const;

    void Place(Ref<Node> item, int index) const;
    void RecycleLines();
    void RecycleLineToEnd();
    void RecycleLineToStart();

    Direction direction;
    Setup setup;
    std::deque<Ref<Node>> items;  // those of the indexes from `listStartIndex` on
    int listStartIndex = 0;
};

}  // namespace frelbix
