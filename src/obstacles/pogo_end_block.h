// The flag at the end of the pogo path.
#pragma once

#include "engine/component.h"

namespace frelbix {

class PogoEnd_Block : public Component {
public:
    Ref<Node> IdleObject;
    Ref<Node> SuccessEffect;

    // Greets the stick, and then returns to its idle look.
    void SuccessEffectShow();

protected:
    void OnCreate() override { ShowSuccess(false); }

private:
    void ShowSuccess(bool shown) const;
};

}  // namespace frelbix
