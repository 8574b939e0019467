/*
 * Turns left clicks into `onClick` and keeps a shared list of existing buttons, which the
 * constructor joins and the destructor leaves.
 */
#include "engine/widgets/button.h"

#include "engine/existing.h"

namespace frelbix {

Button::Button() {
    Existing<Button>().push_back(this);
    onPointerClick.Connect([this](const PointerEvent& event) {
        if (event.button == PointerButton::Left) onClick.Emit();
    });
}

const std::vector<const Button*>& Button::All() {
    return Existing<Button>();
}

Button::~Button() {
    std::erase(Existing<Button>(), this);
}

}  // namespace frelbix
