/*
 * Answers which widget lies under a point and what is visible on the canvas. Both searches judge a
 * node by the clip and placement it is shown with: WidgetAt takes the front-most hit, and
 * VisibleWidgets describes each node and keeps the part inside the canvas and the clip.
 */
#include "engine/draw/image.h"
#include "engine/draw/scene_walk.h"
#include "engine/draw/text.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_events.h"

namespace frelbix {
namespace {

template <class T>
Ref<T> Running(const Node& node) {
    const Ref<T> component = node.Get<T>();
    return component && component->IsRunning() ? component : nullptr;
}

bool Covers(const ShownNode& shown, Vec2 canvasPoint) {
    const Appearance& look = shown.appearance;
    if (look.clip && !look.clip->Contains(canvasPoint)) return false;
    // A scale of 0 can't be inverted, and such a node has no area to hit.
    if (look.placement.scale.x == 0 || look.placement.scale.y == 0) return false;
    return shown.node->LocalRect().Contains(look.placement.Invert(canvasPoint));
}

std::optional<Rect> VisiblePart(const ShownNode& shown) {
    const Rect bounds = shown.appearance.placement.Bounds(shown.node->LocalRect());
    const Rect screen = Rect::Centered(Vec2(0), Scene::CanvasSize());
    // Without a clip the canvas itself is the window, so the intersection changes nothing.
    const Rect window = screen.Intersection(shown.appearance.clip.value_or(screen));
    // A text without a size is laid out around its node's position.
    if (shown.node->size == Vec2(0)) return window.Contains(bounds.min) ? std::optional(bounds) : std::nullopt;
    const Rect part = bounds.Intersection(window);
    return part.IsEmpty() ? std::nullopt : std::optional(part);
}

std::optional<WidgetInfo> Describe(Node& node) {
    // The order decides: a node with both a running widget and an image is listed once, as the
    // widget.
    if (const auto widget = Running<Widget>(node)) {
        return WidgetInfo{&node, std::string(widget->Kind()), widget->Caption(), widget->interactable};
    }
    if (const auto label = Running<Text>(node)) return WidgetInfo{&node, "text", label->text};
    if (Running<Image>(node)) return WidgetInfo{&node, "image"};
    return std::nullopt;
}

}  // namespace

Ref<Widget> WidgetAt(Vec2 canvasPoint) {
    std::vector<Node*> nodes;
    nodes.reserve(Widget::All().size());
    for (const Widget* widget : Widget::All()) {
        if (widget->IsRunning()) nodes.push_back(widget->node.Get());
    }
    Node* const front = FrontMostOf(nodes, [canvasPoint](const ShownNode& shown) {
        // Interactable is not tested, so a widget that is switched off still blocks those behind
        // it.
        return shown.node->size != Vec2(0) && Covers(shown, canvasPoint) && Running<Widget>(*shown.node);
    });
    return front ? Running<Widget>(*front) : nullptr;
}

std::vector<WidgetInfo> VisibleWidgets(const std::function<bool(const Node&)>& among) {
    std::vector<WidgetInfo> widgets;
    for (const ShownNode& shown : ShownNodes(among)) {
        std::optional<WidgetInfo> info = Describe(*shown.node);
        const std::optional<Rect> part = info ? VisiblePart(shown) : std::nullopt;
        // Part is missing both for a node with nothing to describe and for one out of view, so
        // info is set from here on.
        if (!part) continue;
        info->rect = *part;
        widgets.push_back(std::move(*info));
    }
    return widgets;
}

}  // namespace frelbix
