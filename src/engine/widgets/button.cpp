#include "engine/widgets/button.h"

namespace frelbix {

Button::Button() {
    onPointerClick.Connect([this](const PointerEvent& event) {
        if (event.button == PointerButton::Left) onClick.Emit();
    });
}

}  // namespace frelbix
