// A node's rectangle as something that the pointer can touch. Only the front-most widget under the pointer hears of
// it, so a bare Widget over other ones is a blocker. Images and texts never catch the pointer. One widget to a node.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/event_signal.h"
#include "platform/input_event.h"

namespace frelbix {

struct PointerEvent {
    PointerButton button = PointerButton::Left;
    Vec2 position{0};  // in the widget's own units
    Vec2 delta{0};     // of a drag since its last event, in the same units
};

class Widget : public Component {
public:
    using PointerSignal = Signal<const PointerEvent&>;

    Widget();
    ~Widget() override;
    // Every widget that exists, in no order: finding the one under the pointer looks only at their nodes.
    static const std::vector<const Widget*>& All();

    // While false the widget still covers what lies behind it, but hears nothing.
    bool interactable = true;
    // A drag or a turn of the wheel goes to the nearest widget, at or above the one touched, that takes it.
    bool takesDrag = false;
    bool takesWheel = false;

    PointerSignal onPointerEnter, onPointerExit;
    // Every press ends with an up, wherever the pointer is by then. A click follows if it is still over the widget and
    // no other widget has taken the press over as a drag.
    PointerSignal onPointerDown, onPointerUp, onPointerClick;
    PointerSignal onDrag, onDragEnd;
    Signal<float> onWheel;

    // How tools list it.
    virtual std::string_view Kind() const { return "area"; }
    // The first visible text at or below the node.
    virtual std::string Caption() const;
};

// Keeps the pointer from the widgets behind it.
class Blocker : public Widget {
public:
    std::string_view Kind() const override { return "blocker"; }
    std::string Caption() const override { return ""; }
};

}  // namespace frelbix
