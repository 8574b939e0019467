#pragma once

#include "engine/widgets/widget.h"

namespace frelbix {

class Toggle : public Widget {
public:
    Toggle();

    // Shown while the toggle is on; may be none.
    Ref<Node> checkMark;
    // Of the toggles below this node that name it too, at most one is on, and a click never switches that one off.
    Ref<Node> group;
    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    // Fires the change event only when the value differs.
    void SetIsOn(bool on);
    void SetIsOnSilently(bool on);

    std::string_view Kind() const override { return "toggle"; }

private:
    std::vector<Ref<Toggle>> OthersInGroup() const;

    bool isOn = false;
};

}  // namespace frelbix
