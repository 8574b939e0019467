// The consent that a new player gives before anything else. It has no animation and is not "on screen" for the
// dispatcher. The age is neither stored nor sent.
#pragma once

#include "ui/popup/popup_singleton.h"

namespace frelbix {

class Slider;
class Text;

class PrivacyPopup : public PopupSingleton<PrivacyPopup> {
public:
    enum class ReadMoreType { None = -1, PrivacyPolicy, TermsOfService };
    static constexpr int DEFAULT_AGE = 30;

    Ref<Node> Main;
    Ref<Slider> sliderAge;
    Ref<Text> txtAge;

    // The reading panel: its two titles, its pages, and the scrolled contents of two of them.
    Ref<Node> goReadMore;
    Ref<Node> goTxtPP, goTxtTerms;
    Ref<Node> goPPUpdate, goPPTilting, goTermsOfService;
    Ref<Node> rtPPTilting, rtTerms;
    // The policy's two pages: an arrow to the other one, and which of them shows.
    Ref<Node> pageTurners, previousPage, nextPage;
    Ref<Text> pageText;

    void ShowPopup();
    void ShowAge() const;
    void Agree();
    void ShowPrivacyPolicy();
    void ShowTerms();
    void TurnPage();
    void ClosePanel();

private:
    void OpenPanel();
    void ShowPageTurners() const;

    ReadMoreType readMoreType = ReadMoreType::None;
};

}  // namespace frelbix
