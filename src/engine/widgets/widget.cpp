/*
 * Keeps each widget in a shared list for as long as it lives, and takes captions from the texts in
 * its node's tree.
 */
#include "engine/widgets/widget.h"

#include "engine/draw/text.h"
#include "engine/existing.h"
#include "engine/node.h"

namespace frelbix {

Widget::Widget() {
    Existing<Widget>().push_back(this);
}

Widget::~Widget() {
    std::erase(Existing<Widget>(), this);
}

const std::vector<const Widget*>& Widget::All() {
    return Existing<Widget>();
}

std::string Widget::Caption() const {
    for (const Ref<Text>& label : node->GetAllInTree<Text>()) {
        if (label->IsRunning()) return label->text;
    }
    return "";
}

}  // namespace frelbix
