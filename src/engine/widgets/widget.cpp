#include "engine/widgets/widget.h"

#include "engine/draw/text.h"
#include "engine/node.h"

namespace frelbix {

std::string Widget::Caption() const {
    for (const Ref<Text>& label : node->GetAllInTree<Text>()) {
        if (label->IsRunning()) return label->text;
    }
    return "";
}

}  // namespace frelbix
