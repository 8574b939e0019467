/*
 * Moves a content node behind a clipped view and lets it glide on after a drag. Drag events only
 * add up their distance; OnFrame applies the sum and derives the speed from it, while the wheel
 * and SetProgress move the content at once and stop the glide. These movements go through
 * ScrollTo, which keeps the offset between 0 and Range. Range and Offset read content, so it has
 * to be set before they are used.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>

#include "engine/game_time.h"
#include "engine/node.h"

namespace frelbix {
namespace {

constexpr float kFriction = 4;  // the rate at which a glide decays, per second
constexpr float kRestSpeed = 8;
constexpr float kSpeedSmoothing = 15;
constexpr float kViewShareANotch = 0.15f;
constexpr float kShortestThumb = 24;

}  // namespace

ScrollView::ScrollView(bool horizontal) : horizontal(horizontal) {
    takesDrag = takesWheel = true;
    onPointerDown.Connect([this](const PointerEvent&) { speed = 0; });
    onDrag.Connect([this](const PointerEvent& event) {
        if (event.button != PointerButton::Left) return;
        isDragged = true;
        draggedThisFrame += event.delta[Axis()] * Forward();
    });
    onDragEnd.Connect([this](const PointerEvent&) { isDragged = false; });
    onWheel.Connect([this](float notches) {
        speed = 0;
        ScrollTo(Offset() - notches * kViewShareANotch * node->size[Axis()]);
    });
}

void ScrollView::OnCreate() {
    node->clipsChildren = true;
}

float ScrollView::Progress() const {
    return Range() > 0 ? Offset() / Range() : 0;
}

void ScrollView::SetProgress(float progress) {
    speed = 0;
    ScrollTo(progress * Range());
}

void ScrollView::OnFrame() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    float step = std::exchange(draggedThisFrame, 0);
    if (isDragged) {
        // The speed nears the drag's own gradually, so one uneven frame doesn't decide the glide:
        // at 1/60 s it goes 15 / 60, a quarter of the way. The cap of 1 keeps a long frame from
        // overshooting.
        speed = std::lerp(speed, step / seconds, std::min(1.0f, kSpeedSmoothing * seconds));
    } else {
        speed *= std::exp(-kFriction * seconds);
        if (std::abs(speed) < kRestSpeed) speed = 0;
        step += speed * seconds;
    }
    const float before = Offset();
    // Even a step of 0 matters here: it pulls content that has shrunk back into range.
    ScrollTo(before + step);
    // PlaceThumb stands first so that it runs even when the offset has changed.
    const bool hasMoved = PlaceThumb() || Offset() != before;
    // At rest, a view only follows what others do to its content or to its size, and dragging it.
    if (!isDragged && speed == 0 && !hasMoved) RestUntilChange(kFrame);
}

float ScrollView::Range() const {
    return std::max(0.0f, content->size[Axis()] - node->size[Axis()]);
}

// How far the content's leading edge has gone past the view's.
float ScrollView::Offset() const {
    const Rect view = node->LocalRect();
    const Rect own = content->LocalRect();
    return horizontal ? view.min.x - (content->localPosition.x + own.min.x)
                      : content->localPosition.y + own.max.y - view.max.y;
}

void ScrollView::ScrollTo(float offset) {
    const float allowed = std::clamp(offset, 0.0f, Range());
    if (allowed != offset) speed = 0;
    content->localPosition[Axis()] += (allowed - Offset()) * Forward();
}

bool ScrollView::PlaceThumb() const {
    if (!thumb) return false;
    const bool wasShown = thumb->IsActive();
    thumb->SetActive(Range() > 0);
    if (Range() <= 0) return wasShown;
    const float view = node->size[Axis()];
    // A view of 200 on content of 500 gets a thumb of 80. In a vertical view its position then
    // runs from 60 above the centre to 60 below it.
    const float length = std::max(kShortestThumb, view * view / content->size[Axis()]);
    const float place = node->LocalRect().Center()[Axis()] + Forward() * (view - length) * (0.5f - Progress());
    const bool hasMoved = !wasShown || thumb->size[Axis()] != length || thumb->localPosition[Axis()] != place;
    thumb->size[Axis()] = length;
    thumb->localPosition[Axis()] = place;
    return hasMoved;
}

}  // namespace frelbix
