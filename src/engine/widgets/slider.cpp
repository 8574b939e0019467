/*
 * Turns the pointer's place along the node into a value and shows it by the handle and the fill.
 * Presses and drags go through Follow to SetValue, which compares after rounding and clamping, so
 * dragging on past an end fires nothing more.
 */
#include "engine/widgets/slider.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/node.h"

namespace frelbix {

Slider::Slider(float minValue, float maxValue, bool wholeNumbers)
    : minValue(minValue), maxValue(maxValue), wholeNumbers(wholeNumbers), value(minValue) {
    takesDrag = true;
    onPointerDown.Connect([this](const PointerEvent& event) { Follow(event); });
    onDrag.Connect([this](const PointerEvent& event) { Follow(event); });
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    if (value != before) onValueChanged.Emit(value);
}

void Slider::SetValueSilently(float newValue) {
    // Rounding comes first, so a fractional limit still holds: with a maximum of 2.5, 2.6 rounds
    // to 3 and ends at 2.5.
    value = std::clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
    const float reach = node->size.x * (value - minValue) / (maxValue - minValue);
    if (handle) handle->localPosition.x = node->LocalRect().min.x + reach;
    if (fill) fill->size.x = reach;
}

std::string Slider::Caption() const {
    return fmt::format("{}", value);
}

void Slider::Follow(const PointerEvent& event) {
    if (event.button != PointerButton::Left) return;
    SetValue(std::lerp(minValue, maxValue, (event.position.x - node->LocalRect().min.x) / node->size.x));
}

}  // namespace frelbix
