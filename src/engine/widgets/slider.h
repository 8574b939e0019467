#pragma once

#include "engine/widgets/widget.h"

namespace frelbix {

// A value picked along the width of the node.
class Slider : public Widget {
public:
    Slider(float minValue, float maxValue, bool wholeNumbers);

    // Children that show the value; each may be none. The fill's pivot is its left edge.
    Ref<Node> handle;
    Ref<Node> fill;
    Signal<float> onValueChanged;

    float Value() const { return value; }
    // Keeps the value in range, and fires the change event only when it differs.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);

    std::string_view Kind() const override { return "slider"; }
    std::string Caption() const override;

private:
    void Follow(const PointerEvent& event);

    float minValue;
    float maxValue;
    bool wholeNumbers;
    float value;
};

}  // namespace frelbix
