#pragma once

#include "engine/widgets/widget.h"

namespace frelbix {

class Button final : public Widget {
public:
    Button();

    // A click with the left button.
    Signal<> onClick;

    std::string_view Kind() const override { return "button"; }
};

}  // namespace frelbix
