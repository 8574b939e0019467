#pragma once

#include "engine/widgets/widget.h"

namespace frelbix {

// A window on a larger child, moved by dragging (with inertia) and by the wheel. The content never leaves a gap at
// either end; one that is shorter than the view rests at its top or left.
class ScrollView : public Widget {
public:
    explicit ScrollView(bool horizontal = false);

    const bool horizontal;
    // A child of the node.
    Ref<Node> content;
    // A child that shows which part is in view, hidden while all of it is; may be none.
    Ref<Node> thumb;

    // From 0 at the top or left to 1 at the far end.
    float Progress() const;
    void SetProgress(float progress);

    std::string_view Kind() const override { return "scroll"; }
    std::string Caption() const override { return ""; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    int Axis() const { return horizontal ? 0 : 1; }
    // The way that the content moves as the view goes on towards the far end.
    float Forward() const { return horizontal ? -1.0f : 1.0f; }
    float Range() const;
    float Offset() const;
    void ScrollTo(float offset);
    // Tells whether the thumb moved, or came or went.
    bool PlaceThumb() const;

    bool isDragged = false;
    float draggedThisFrame = 0;
    float speed = 0;
};

}  // namespace frelbix
