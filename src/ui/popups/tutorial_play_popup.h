// Illustrated explanations. A tutorial step opens one numbered page and goes on when it closes; the tool bar's help
// button opens a book of all that applies to the level.
#pragma once

#include <map>

#include "ui/popup/popup_singleton.h"
#include "ui/popups/help_topics.h"

namespace frelbix {

class Text;

class TutorialPlayPopup : public PopupSingleton<TutorialPlayPopup> {
public:
    struct Page {
        Ref<Node> picture;
        const char* titleKey;
        const char* textKey;
    };

    Ref<Node> Blocker;
    Ref<Text> titleText, descriptionText, pageText;
    Ref<Node> NextButton, RightButton, LeftButton, CloseButton;
    std::map<HelpTopic, Page> pages;

    // 1 to 5 show that topic, and 6 colour tiles and then fences. With any other number the book opens.
    int tutoIDX = 0;
    // Set by the help button before it opens the popup: the close button shows at once.
    bool isShowButton = false;

    void ShowPopup();
    void Close();
    void CLickNextTutoButton() { Slide(+1); }
    void ClickPrevTutoButton() { Slide(-1); }

private:
    void ChoosePages(bool isHelp);
    void ShowCurrentPage() const;
    void Slide(int step);

    std::vector<HelpTopic> book;
    int current = 0;
    float slideTime = 0;
    bool isBook = false;
    bool isTutoMove = false;
    bool wasOpenedByTutorial = false;
};

}  // namespace frelbix
