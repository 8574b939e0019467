/*
 * Switches an on/off state and, in a group, turns the others off first, so their events come
 * before this toggle's own.
 */
#include "engine/widgets/toggle.h"

#include "engine/node.h"

namespace frelbix {

Toggle::Toggle() {
    onPointerClick.Connect([this](const PointerEvent& event) {
        // In a group a click asks for on, which SetIsOn ignores if it already is.
        if (event.button == PointerButton::Left) SetIsOn(group || !isOn);
    });
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn) return;
    if (on) {
        // Switching off doesn't look at the group, so these calls go no deeper.
        for (const Ref<Toggle>& other : OthersInGroup()) other->SetIsOn(false);
    }
    SetIsOnSilently(on);
    onValueChanged.Emit(on);
}

void Toggle::SetIsOnSilently(bool on) {
    if (on) {
        for (const Ref<Toggle>& other : OthersInGroup()) other->SetIsOnSilently(false);
    }
    isOn = on;
    if (checkMark) checkMark->SetActive(on);
}

std::vector<Ref<Toggle>> Toggle::OthersInGroup() const {
    if (!group) return {};
    std::vector<Ref<Toggle>> others = group->GetAllInTree<Toggle>();
    std::erase_if(others, [this](const Ref<Toggle>& other) { return other.Get() == this || other->group != group; });
    return others;
}

}  // namespace frelbix
