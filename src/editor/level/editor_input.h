// The level editor's keys, and what the mouse buttons do in every frame that they are held, so that a drag paints.
#pragma once

#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"

namespace frelbix {

class EditorInput : public Component {
public:
    Ref<InputField> goToLevel;
    Ref<Node> informWindow;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void ReadKeys(bool isTyping);
    void ReadMouse();
    void Paint(int cell);
    void Erase(Ref<Widget> hit);
    void DelayRemoval();

    std::vector<Ref<Dropdown>> dropdowns;
    // A field ends its edit before the frame step, which must not take the key that ended it for one of its own.
    bool wasTyping = false;
    bool wasListOpen = false;
    bool removeDelay = false;
    bool isPressSpent = false;  // on closing a list, or on a placement that was refused
};

}  // namespace frelbix
