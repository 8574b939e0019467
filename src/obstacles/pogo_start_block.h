// The looks of the pogo stick, of which one shows at a time. GameManager moves it.
#pragma once

#include "engine/component.h"

namespace frelbix {

class PogoStart_Block : public Component {
public:
    enum MoveFrame { kTakeOff = 1, kInFlight, kLanded };

    Ref<Node> StartObject;
    Ref<Node> IdleObject;
    Ref<Node> MoveObject1;
    Ref<Node> MoveObject2;
    Ref<Node> MoveObject3;

    // The stick's entrance at the start of the level, after which the path lights up.
    void StartPogo();
    // Shows a MoveFrame. Any other number only hides the start and idle looks.
    void MovePogo(int idx) const;
    void InitPogo() const { ShowOnly(IdleObject); }

protected:
    void OnEnable() override { InitPogo(); }

private:
    void ShowOnly(Ref<Node> shown) const;
};

}  // namespace frelbix
