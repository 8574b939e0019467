/*
 * Shows a long list with a fixed set of items by moving whole lines from one end to the other as
 * the content scrolls. Init places the first items, and OnFrame then compares the view with the
 * stretch they cover. The items deque and listStartIndex must change together, since EndIndex is
 * derived from both.
 */
#include "ui/lobby/dynamic_scroll_rect.h"

#include "engine/node.h"

namespace frelbix {
namespace {

constexpr float kVerticalViewInset = 40;
constexpr float kStartMargin = 200;

}  // namespace

void DynamicScrollRect::Init(Setup newSetup) {
    setup = std::move(newSetup);
    listStartIndex = setup.startListIndex;
    // EndIndex counts these items, so the old ones must go before the loop below uses it to hand
    // out indexes from the start index on.
    items.clear();

    const float length = LengthOf(setup.maxListCount);
    content->size = horizontal ? Vec2(length, 0) : Vec2(0, length);
    // Keeps the scroll position along the list and zeroes only the offset across it.
    content->SetAnchoredPosition(content->AnchoredPosition() * (horizontal ? Vec2(1, 0) : Vec2(0, 1)));

    for (const Ref<Node>& item : setup.firstObjects) {
        item->SetActive(EndIndex() < setup.maxListCount);
        if (!item->IsActive()) continue;
        Place(item, EndIndex());
        items.push_back(item);
    }
}

void DynamicScrollRect::OnFrame() {
    ScrollView::OnFrame();
    // Recycling takes items from the deque without checking, and with no line length the view
    // could not be compared with the lines.
    if (items.empty() || LineSize() <= 0) return;
    // A line moved to the other end may let the next one follow in the next frame.
    const int before = listStartIndex;
    RecycleLines();
    if (listStartIndex != before) Wake();
}

void DynamicScrollRect::RecycleLines() {
    const float viewStart = ScrollDistance();
    const float viewEnd = viewStart + ViewSize();
    if (viewEnd > LengthOf(EndIndex())) {
        while (EndIndex() < setup.maxListCount && viewEnd >= LengthOf(EndIndex())) RecycleLineToEnd();
    } else if (viewStart < LengthOf(listStartIndex) + LineSize() + setup.listStartEventOffset + kStartMargin) {
        // With lines of 176 and an offset of 176, a line comes back once the view starts less than
        // 552 past the first line held.
        if (listStartIndex > 0) RecycleLineToStart();
        while (listStartIndex > 0 && viewStart <= LengthOf(listStartIndex)) RecycleLineToStart();
    }
}

float DynamicScrollRect::LengthOf(int itemCount) const {
    // Rounds up, so a part-filled line counts in full: 5 items at 2 per line make 3 lines.
    const int lines = (itemCount + setup.eachLineCount - 1) / setup.eachLineCount;
    return LineSize() * float(lines);
}

float DynamicScrollRect::ScrollDistance() const {
    // The signs make the distance grow as the list scrolls away from its first item, whichever way
    // it runs.
    if (horizontal) return -content->localPosition.x;
    return direction == Direction::Vertical ? content->localPosition.y : -content->localPosition.y;
}

float DynamicScrollRect::ViewSize() const {
    if (horizontal) return node->size.x;
    return direction == Direction::Vertical ? node->size.y - kVerticalViewInset : node->size.y;
}

void DynamicScrollRect::Place(Ref<Node> item, int index) const {
    const int place = index % setup.eachLineCount;
    // Index 5 at 2 per line has place 1, so it lies behind the 2 full lines that hold indexes 0 to
    // 3.
    const float along = setup.itemSpacing + LengthOf(index - place);
    const float across = (setup.itemAnotherSize + setup.itemAnotherSpacing) * float(place);
    switch (direction) {
        case Direction::Horizontal: return item->SetLocalXY({along, across});
        case Direction::Vertical: return item->SetLocalXY({across, -along - kVerticalDrop});
        case Direction::VerticalReverse: return item->SetLocalXY({across, along});
    }
}

void DynamicScrollRect::RecycleLineToEnd() {
    do {
        const Ref<Node> item = setup.GetReplaceObject(items.front(), EndIndex());
        Place(item, EndIndex());
        item->SetAsLastSibling();
        items.pop_front();
        items.push_back(item);
        // The deque keeps its size, so this step alone moves EndIndex on by one.
        ++listStartIndex;
    } while (EndIndex() < setup.maxListCount && EndIndex() % setup.eachLineCount != 0);
}

void DynamicScrollRect::RecycleLineToStart() {
    // The start index must be above 0 on entry, which RecycleLines checks. From 4 at 2 per line it
    // refills 3 and then 2, where the line begins.
    do {
        const Ref<Node> item = setup.GetReplaceObject(items.back(), --listStartIndex);
        Place(item, listStartIndex);
        item->SetAsFirstSibling();
        items.pop_back();
        items.push_front(item);
    } while (listStartIndex % setup.eachLineCount != 0);
}

}  // namespace frelbix
