// Asks before the board is cleared or reset, and holds back a save while a numbering has gaps. Each button that opens
// it also closes it.
#pragma once

#include "engine/component.h"

namespace frelbix {

class Text;

class AlertWindow : public Component {
public:
    enum class Question { Clear, Reset };

    Ref<Node> alertObject;
    Ref<Text> message;
    Ref<Node> confirmationButtons, gapWarningButtons;

    // The save button.
    void AlertWindowEmptyIndexActive();
    void AlertWindowClearActive(Question asked);
    void YesButton();
    void Close();

protected:
    void OnCreate() override;

private:
    void Switch(std::string text, bool isQuestion);

    Question question = Question::Clear;
};

}  // namespace frelbix
