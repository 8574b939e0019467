#include "engine/widgets/button.h"

namespace frelbix {
namespace {

std::vector<const Button*>& Existing() {
    // Never destroyed, so that a button which outlives the static objects still finds it.
    static auto* const buttons = new std::vector<const Button*>;
    return *buttons;
}

}  // namespace

Button::Button() {
    Existing().push_back(this);
    onPointerClick.Connect([this](const PointerEvent& event) {
        if (event.button == PointerButton::Left) onClick.Emit();
    });
}

const std::vector<const Button*>& Button::All() {
    return Existing();
}

Button::~Button() {
    std::erase(Existing(), this);
}

}  // namespace frelbix
