/*
 * Shows help topics as pictures with a title and a text, and slides between them. ShowPopup
 * settles the page number and the mode, ChoosePages fills book and goes back to its start, and
 * ShowCurrentPage draws book[current]. Slide moves two pictures and has the page drawn afresh when
 * they have arrived; until then isTutoMove turns further slides away.
 */
#include "ui/popups/tutorial_play_popup.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/draw/text.h"
#include "engine/node_state.h"
#include "engine/timer.h"
#include "engine/tween.h"
#include "services/locale_manager.h"
#include "ui/ingame/tutorial_manager.h"

namespace frelbix {
namespace {

constexpr int kLastTutorialPage = 3;
constexpr int kTwoPicturePage = 6;
// Until the close button shows, by page number; the first is for the book.
constexpr float kReadingTimes[] = {1, 2.5f, 1.5f, 3, 3, 3, 3};
constexpr float kSlideDistance = 450;
constexpr float kPageSlideTime = 1;
constexpr float kBookSlideTime = 0.25f;

}  // namespace

void TutorialPlayPopup::ShowPopup() {
    if (!BeginShow(POPUP_PLAYTUTORIAL, Block::Nothing)) return;
    // Whatever lies outside 1 to 6 becomes 0, the book. This also keeps the number a valid index
    // into the seven reading times below.
    if (tutoIDX < 1 || tutoIDX > kTwoPicturePage) tutoIDX = 0;
    const bool isHelp = std::exchange(isShowButton, false);
    // Only pages 1 to 3, opened without the help button, make the tutorial go on at closing; page
    // 4 or 6 just closes.
    wasOpenedByTutorial = !isHelp && tutoIDX >= 1 && tutoIDX <= kLastTutorialPage;

    SetActive(*Blocker, true);
    ChoosePages(isHelp);
    ShowCurrentPage();
    SetActive(*NextButton, isHelp);
    Timer::After(kReadingTimes[tutoIDX], [button = NextButton] { SetActive(*button, true); });
    Open();
}

void TutorialPlayPopup::Close() {
    CloseThen(Lift::Never, [this] {
        SetActive(*Blocker, false);
        if (wasOpenedByTutorial) TutorialManager::Instance()->CLoseNextStep();
    });
}

void TutorialPlayPopup::ChoosePages(bool isHelp) {
    book.clear();
    if (tutoIDX == kTwoPicturePage) {
        book = {HelpTopic::ColorTile, HelpTopic::Fence};
    } else if (tutoIDX != 0) {
        book = {HelpTopic(tutoIDX)};
    }
    isBook = isHelp || book.empty();
    SetActive(*CloseButton, isBook);
    if (isBook) {
        // Chosen topics stay in front and are not repeated: when help opens page 6, colour tiles
        // and fences lead and the level's other topics follow.
        for (const HelpTopic topic : HelpTopicsOfLevel()) {
            if (std::ranges::count(book, topic) == 0) book.push_back(topic);
        }
    }
    slideTime = isBook ? kBookSlideTime : kPageSlideTime;
    current = 0;
    isTutoMove = false;
}

void TutorialPlayPopup::ShowCurrentPage() const {
    for (const auto& [topic, page] : pages) {
        // A slide may still be running from an earlier showing. Its tweens must stop before the
        // pictures return to 0, or they would carry them off again.
        Tween::KillAll(page.picture);
        LocalPosition(*page.picture).x = 0;
        SetActive(*page.picture, topic == book[current]);
    }
    LocaleManager::Instance()->SetString(titleText, pages.at(book[current]).titleKey);
    LocaleManager::Instance()->SetString(descriptionText, pages.at(book[current]).textKey);
    pageText->text = book.size() > 1 ? fmt::format("{} / {}", current + 1, book.size()) : "";
    SetActive(*LeftButton, current > 0);
    SetActive(*RightButton, current + 1 < std::ssize(book));
}

void TutorialPlayPopup::Slide(int step) {
    if (isTutoMove || current + step < 0 || current + step >= std::ssize(book)) return;
    isTutoMove = true;
    const Ref<Node> leaving = pages.at(book[current]).picture;
    current += step;
    const Ref<Node> coming = pages.at(book[current]).picture;
    // Going forward, the new picture starts at 450 and moves to 0 while the old one leaves for
    // -450; going back, the signs are reversed.
    LocalPosition(*coming).x = kSlideDistance * float(step);
    SetActive(*coming, true);
    Tween::LocalX(coming, 0, slideTime);
    Tween::LocalX(leaving, -LocalPosition(*coming).x, slideTime).OnComplete([this] {
        isTutoMove = false;
        ShowCurrentPage();
    });
}

}  // namespace frelbix
