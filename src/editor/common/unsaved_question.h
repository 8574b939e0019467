// Asks what to do with edits that are not saved, before something would throw them away: save them first, throw them
// away, or stay. Staying never loses anything.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/guard.h"

namespace frelbix {

class Text;

class UnsavedQuestion : public Component {
public:
    // The first answer keeps the work, the second lets it go; the third always stays.
    struct Answers {
        std::string keepText = "Save";
        Callback keep;
        std::string dropText = "Discard";
        Callback drop;
    };

    Ref<Node> window;
    Ref<Text> message;
    std::array<Ref<Text>, 2> answerTexts;

    bool IsAsking() const { return window->IsActive(); }
    void Ask(std::string question, Answers answers);

    // The three buttons.
    void Keep();
    void Drop();
    void Stay();

private:
    Answers asked;
};

// Keeps the window open and asks `question` when it is to close while `unsavedWork` names some. `save` is given what
// to do once that is saved.
void AskBeforeClosing(Ref<UnsavedQuestion> question, std::function<std::string()> unsavedWork,
                      std::function<void(Callback)> save);

}  // namespace frelbix
