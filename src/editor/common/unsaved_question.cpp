/*
 * Parks an action as callbacks in `asked` while the window waits, and runs one when its button is
 * pressed. ProceedOrAsk builds both answers from the same `proceed`, and Stay empties them unrun.
 */
#include "editor/common/unsaved_question.h"

#include "engine/draw/text.h"
#include "engine/node_state.h"
#include "engine/scene.h"

namespace frelbix {

bool UnsavedQuestion::IsAsking() const {
    return IsActive(*window);
}

void UnsavedQuestion::Ask(std::string question, Answers answers) {
    message->text = std::move(question);
    answerTexts[0]->text = answers.keepText;
    answerTexts[1]->text = answers.dropText;
    asked = std::move(answers);
    SetActive(*window, true);
}

// The window closes first, so that an answer may ask again.
void UnsavedQuestion::Keep() {
    SetActive(*window, false);
    // Taken out of `asked` before it runs, since a callback that asks again assigns `asked` anew.
    if (const Callback keep = std::exchange(asked.keep, {})) keep();
}

void UnsavedQuestion::Drop() {
    SetActive(*window, false);
    if (const Callback drop = std::exchange(asked.drop, {})) drop();
}

void UnsavedQuestion::Stay() {
    SetActive(*window, false);
    asked = {};
}

bool UnsavedQuestion::ProceedOrAsk(const std::string& unsavedWork, Callback proceed, Saver save) {
    if (unsavedWork.empty() && !IsAsking()) {
        proceed();
        return true;
    }
    // The question already showing keeps its answers; this `proceed` is dropped.
    if (IsAsking()) return false;
    // Initialisers run in the order written, so the save lambda has its copy of `proceed` before
    // the drop answer moves it away.
    Ask(unsavedWork + "\nSave them first?", {.keep = [save, proceed] { save(proceed); }, .drop = std::move(proceed)});
    return false;
}

void AskBeforeClosing(Ref<UnsavedQuestion> question, std::function<std::string()> unsavedWork,
                      UnsavedQuestion::Saver save) {
    Scene::GuardClose(question, [=] { return !question->ProceedOrAsk(unsavedWork(), Scene::RequestQuit, save); });
}

}  // namespace frelbix
