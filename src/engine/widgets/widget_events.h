// Turns the frame's input into widget events. It runs before the frame steps, so a field's end of edit comes before
// any key handler sees the Return that caused it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "platform/geometry.h"
#include "platform/input_event.h"

namespace frelbix {

class Node;

class InputField;
class Widget;

class WidgetEvents {
public:
    // The one of the loaded scene.
    static WidgetEvents& Current();

    // How far a press may wander before it becomes a drag, in canvas units.
    int dragThreshold = 10;

    void Dispatch();

    // The field that takes the keyboard, or none. Moving the focus ends the edit of the field that had it.
    Ref<InputField> Focused() const { return focused; }
    void SetFocus(Ref<InputField> field);

private:
    struct Press {
        Ref<Widget> target;
        Ref<Widget> dragTaker;
        Vec2 origin{0};
        bool isDragging = false;
    };

    Press& PressOf(PointerButton button) { return presses[static_cast<std::size_t>(button)]; }
    void Hover(Ref<Widget> widget);
    void BeginPress(PointerButton button);
    void Drag(PointerButton button);
    void EndPress(PointerButton button);

    std::array<Press, 3> presses;  // by button
    Ref<Widget> hovered;
    Ref<InputField> focused;
    Vec2 pointer{0};
    Vec2 previousPointer{0};
};

// The front-most widget at a point of the canvas, or none.
Ref<Widget> WidgetAt(Vec2 canvasPoint);

struct WidgetInfo {
    Ref<Node> node;
    std::string kind;
    std::string text;
    bool enabled = true;
    Rect rect;  // the part that shows, in canvas units
};

// Every widget, text and image that shows, back to front; with `among`, only those on the nodes that it takes, which
// spares describing the others.
std::vector<WidgetInfo> VisibleWidgets(const std::function<bool(const Node&)>& among = {});

}  // namespace frelbix
