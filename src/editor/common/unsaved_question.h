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

    // Saves the work it is given, then does what it is given.
    using Saver = std::function<void(Callback)>;

    bool IsAsking() const;
    void Ask(std::string question, Answers answers);
    // Proceeds at once when `unsavedWork` is empty and nothing is being asked, and gives true. Otherwise asks, unless
    // it already does, and proceeds after a save or a discard.
    bool ProceedOrAsk(const std::string& unsavedWork, Callback proceed, Saver save);

    // The three buttons.
    void Keep();
    void Drop();
    void Stay();

private:
    Answers asked;
};

// Keeps the window open and asks `question` when it is to close while `unsavedWork` names some.
void AskBeforeClosing(Ref<UnsavedQuestion> question, std::function<std::string()> unsavedWork,
                      UnsavedQuestion::Saver save);

}  // namespace frelbix
