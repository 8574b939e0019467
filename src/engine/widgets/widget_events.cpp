/*
 * Turns pointer, button, wheel and key input into events for widgets. In Dispatch the focused
 * field reads its keys first; then the hovered widget is found, and presses, drags, releases and
 * the wheel build on it. Each button has its own Press, which remembers the widget pressed and the
 * one that may take a drag. Send drops events for widgets that are null, not running or not
 * interactable, so its callers need not check.
 */
#include "engine/widgets/widget_events.h"

#include <algorithm>

#include "engine/engine_state.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/widgets/input_field.h"

namespace frelbix {
namespace {

constexpr PointerButton kButtons[] = {PointerButton::Left, PointerButton::Right, PointerButton::Middle};

bool Listens(const Ref<Widget>& widget) {
    return widget && widget->IsRunning() && widget->interactable;
}

Ref<Widget> NearestThat(bool Widget::*takes, const Ref<Widget>& from) {
    if (!from) return nullptr;
    for (Ref<Node> node = from->node; node; node = node->Parent()) {
        const Ref<Widget> widget = node->Get<Widget>();
        if (Listens(widget) && (*widget).*takes) return widget;
    }
    return nullptr;
}

Vec2 InUnitsOf(const Widget& widget, Vec2 canvasPoint) {
    return widget.node->WorldPlacement().Invert(canvasPoint / kCanvasUnitsPerWorldUnit);
}

void Send(const Ref<Widget>& widget, Widget::PointerSignal Widget::*signal, PointerButton button, Vec2 from, Vec2 to) {
    if (!Listens(widget)) return;
    const Vec2 position = InUnitsOf(*widget, to);
    ((*widget).*signal).Emit({button, position, position - InUnitsOf(*widget, from)});
}

void Send(const Ref<Widget>& widget, Widget::PointerSignal Widget::*signal, PointerButton button, Vec2 at) {
    Send(widget, signal, button, at, at);
}

bool AnyButtonChanged() {
    return std::ranges::any_of(kButtons, [](auto button) { return Input::Pressed(button) || Input::Released(button); });
}

}  // namespace

WidgetEvents& WidgetEvents::Current() {
    return Engine().widgets;
}

void WidgetEvents::Dispatch() {
    if (focused) focused->ReadKeys();

    previousPointer = std::exchange(pointer, Input::PointerOnCanvas());
    const bool hasMoved = pointer != previousPointer;
    // With no pointer input the hover stays as it is, even if a widget has moved under the resting
    // pointer.
    if (!hasMoved && !AnyButtonChanged() && Input::Wheel() == 0) return;

    Hover(WidgetAt(pointer));
    for (const PointerButton button : kButtons) {
        if (Input::Pressed(button)) {
            BeginPress(button);
        } else if (hasMoved) {
            Drag(button);
        }
        if (Input::Released(button)) EndPress(button);
    }
    if (Input::Wheel() == 0) return;
    if (const Ref<Widget> taker = NearestThat(&Widget::takesWheel, hovered)) taker->onWheel.Emit(Input::Wheel());
}

void WidgetEvents::SetFocus(Ref<InputField> field) {
    if (field == focused) return;
    // The focus is cleared before EndEdit, so a listener that calls SetFocus finds no field in
    // focus and can't end the same edit twice.
    if (const Ref<InputField> previous = std::exchange(focused, nullptr)) previous->EndEdit();
    // The end of that edit may have moved the focus, or removed the field.
    if (focused || !field || !field->IsRunning()) return;
    focused = field;
    field->BeginEdit();
}

void WidgetEvents::Hover(Ref<Widget> widget) {
    if (widget == hovered) return;
    Send(std::exchange(hovered, widget), &Widget::onPointerExit, PointerButton::Left, pointer);
    Send(widget, &Widget::onPointerEnter, PointerButton::Left, pointer);
}

void WidgetEvents::BeginPress(PointerButton button) {
    const Ref<Widget> target = hovered;
    PressOf(button) = {target, NearestThat(&Widget::takesDrag, target), pointer};
    // A left press on anything but a listening input field ends the current edit, before
    // onPointerDown is sent.
    if (button == PointerButton::Left) SetFocus(Listens(target) ? target->Get<InputField>() : nullptr);
    Send(target, &Widget::onPointerDown, button, pointer);
}

void WidgetEvents::Drag(PointerButton button) {
    Press& press = PressOf(button);
    if (!press.dragTaker) return;
    if (press.isDragging) return Send(press.dragTaker, &Widget::onDrag, button, previousPointer, pointer);

    // A widget that takes its own drag starts at the first movement, while one above it waits for
    // dragThreshold: at 10, a press on a plain widget inside a scroll view turns into a drag once
    // it is 12 units away, and the plain widget gets its up but no click.
    const bool isTakeover = press.dragTaker != press.target;
    if (isTakeover && Distance(press.origin, pointer) < float(dragThreshold)) return;
    press.isDragging = true;
    if (isTakeover) Send(std::exchange(press.target, nullptr), &Widget::onPointerUp, button, pointer);
    // The first drag is measured from the origin, so the distance covered while waiting isn't
    // lost.
    Send(press.dragTaker, &Widget::onDrag, button, press.origin, pointer);
}

void WidgetEvents::EndPress(PointerButton button) {
    const Press press = std::exchange(PressOf(button), {});
    Send(press.target, &Widget::onPointerUp, button, pointer);
    if (press.isDragging) Send(press.dragTaker, &Widget::onDragEnd, button, pointer);
    if (press.target == hovered) Send(press.target, &Widget::onPointerClick, button, pointer);
}

}  // namespace frelbix
