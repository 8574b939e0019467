#include "editor/common/unsaved_question.h"

#include "engine/draw/text.h"
#include "engine/scene.h"

namespace frelbix {

void UnsavedQuestion::Ask(std::string question, Answers answers) {
    message->text = std::move(question);
    answerTexts[0]->text = answers.keepText;
    answerTexts[1]->text = answers.dropText;
    asked = std::move(answers);
    window->SetActive(true);
}

// The window closes first, so that an answer may ask again.
void UnsavedQuestion::Keep() {
    window->SetActive(false);
    if (const Callback keep = std::exchange(asked.keep, {})) keep();
}

void UnsavedQuestion::Drop() {
    window->SetActive(false);
    if (const Callback drop = std::exchange(asked.drop, {})) drop();
}

void UnsavedQuestion::Stay() {
    window->SetActive(false);
    asked = {};
}

void AskBeforeClosing(Ref<UnsavedQuestion> question, std::function<std::string()> unsavedWork,
                      std::function<void(Callback)> save) {
    Scene::GuardClose(question, [=] {
        const std::string work = unsavedWork();
        if (work.empty()) return false;
        if (!question->IsAsking()) {
            question->Ask(work + "\nSave them before closing?",
                          {.keep = [save] { save(Scene::RequestQuit); }, .drop = Scene::RequestQuit});
        }
        return true;
    });
}

}  // namespace frelbix
