#pragma once

#include <vector>

#include "engine/widgets/widget.h"

namespace frelbix {

class Button final : public Widget {
public:
    Button();
    ~Button() override;

    // Every button that exists, on or off, in no order. A scene has far fewer buttons than nodes, so that a search for
    // one by name need not walk the tree.
    static const std::vector<const Button*>& All();

    // A click with the left button.
    Signal<> onClick;

    std::string_view Kind() const override { return "button"; }
};

}  // namespace frelbix
