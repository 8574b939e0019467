#include "engine/widgets/widget.h"

#include "engine/draw/text.h"
#include "engine/node.h"

namespace frelbix {
namespace {

std::vector<const Widget*>& Existing() {
    // Never destroyed, so that a widget which outlives the static objects still finds it.
    static auto* const widgets = new std::vector<const Widget*>;
    return *widgets;
}

}  // namespace

Widget::Widget() {
    Existing().push_back(this);
}

Widget::~Widget() {
    std::erase(Existing(), this);
}

const std::vector<const Widget*>& Widget::All() {
    return Existing();
}

std::string Widget::Caption() const {
    for (const Ref<Text>& label : node->GetAllInTree<Text>()) {
        if (label->IsRunning()) return label->text;
    }
    return "";
}

}  // namespace frelbix
