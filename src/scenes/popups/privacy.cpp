/*
 * Builds the privacy popup from two ribbon panels under one hidden Switch: a consent page with an
 * age slider, and a reading panel with three scrolling texts. The builders store the nodes in the
 * popup's fields, and the popup's methods are bound to the buttons and the slider. FitToText sits
 * on the content of each reading page and sets its height from the text. BuildPrivacy has to make
 * Switch first, because both panels hang under it.
 */
#include "engine/node.h"
#include "scenes/kit/form.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/popups/popups.h"
#include "ui/popups/privacy_popup.h"

namespace frelbix {
namespace {

using namespace Kit;

constexpr Vec2 kSize{620, 940};
// The part of the reading panel that scrolls, from y -329 to 361. The well, the page count and the
// text's width are all worked out from it.
constexpr Box kPage{0, 16, 520, 690};

// Makes a scrolled content as long as the text on it, whatever the language. The text is laid again only when
// something else runs, so a page that has been read stands still.
class FitToText : public Component {
public:
    explicit FitToText(Ref<Text> text) : text(text) {}

protected:
    void OnLateFrame() override {
        // One extra line's worth of font size is added, so the last line does not end right at the
        // content's edge.
        const float height = text->Extent().y + text->fontSize;
        // The comparison may be exact, because unchanged text yields the same number again. After
        // a change the height is set in one frame, found equal in the next, and only then does the
        // component rest.
        if (node->size.y == height) return RestUntilChange(kLateFrame);
        node->size.y = height;
    }

private:
    Ref<Text> text;
};

// The slider's parts are separate pictures that it is given as `fill` and `handle`. The track is
// 24 wider than the box, so it reaches 12 beyond it on either side.
Ref<Slider> AgeSlider(Ref<Node> parent, Box box) {
    constexpr float kYoungest = 1;
    constexpr float kOldest = 99;
    const Ref<Slider> slider = Group(parent, "age", box)->Add<Slider>(kYoungest, kOldest, true);
    Panel(slider->node, "Track", {0, 0, box.width + 24, 24}, "ui/bar_track");
    // Starts with no width. For a box 450 wide the track begins at -237 and the fill at -235,
    // which leaves the same rim of 2 as above and below it.
    slider->fill = Panel(slider->node, "Fill", {-box.width / 2 - 10, 0, 0, 20}, "ui/bar_fill")->node;
    // With the pivot on its left edge, the fill grows to the right and its start stays in place.
    slider->fill->pivot.x = 0;
    slider->handle = Icon(slider->node, "Handle", InHue("ui/button_round", Hue::Orange), {0, -2}, 56)->node;
    return slider;
}

void BuildConsentPage(Ref<Node> panel, Ref<PrivacyPopup> popup) {
    Icon(panel, "Guide", "character/guide_happy", {0, 296}, 210);
    LocalLabel(panel, "Text", "Privacy_Text", {0, 84, 530, 200}, {27});

    const Ref<Node> well = Panel(panel, "Age", {0, -112, 540, 160}, "ui/inset")->node;
    LocalLabel(well, "Question", "Privacy_Age", {-56, 38, 370, 56}, {24, kSoftInk, Align::Left});
    popup->txtAge = Label(well, "Years", "", {196, 38, 90, 52}, {48, kInk, Align::Right});
    popup->sliderAge = AgeSlider(well, {0, -32, 450, 64});
    // The new value is dropped here: the popup is merely told to show the age, and it has the
    // slider in sliderAge.
    popup->sliderAge->onValueChanged.Connect([popup](float) { popup->ShowAge(); });

    WithClickSound(TextButton(panel, "privacy", "Privacy_Policy", {-138, -252, 264, 72}, Hue::Blue,
                              Calls(popup, &PrivacyPopup::ShowPrivacyPolicy)));
    WithClickSound(TextButton(panel, "terms", "Privacy_Terms", {138, -252, 264, 72}, Hue::Blue,
                              Calls(popup, &PrivacyPopup::ShowTerms)));
    // As wide as the row above it. Its label keeps to one line: a button's word broken in two reads as two buttons.
    const Ref<Button> agree = WithClickSound(TextButton(panel, "agree", "Privacy_Agree", {0, -366, 540, 112},
                                                        Hue::Green, Calls(popup, &PrivacyPopup::Agree)));
    FaceOf(agree)->Find("Label")->Get<Text>()->wrap = false;
}

// Makes one scrolling page. The text box has no height of its own, because FitToText measures the
// text and sizes the content around it.
Ref<ScrollView> ReadingPage(Ref<Node> panel, const char* name, const char* key) {
    const Ref<ScrollView> page = Form::ScrollArea(panel, name, kPage, false, kSoftInk);
    const Ref<Text> text =
        LocalLabel(page->content, "Text", key, {-8, -8, kPage.width - 32, 0}, {25, kInk, Align::Left});
    // Lines have to run down from the top of the content, since its height changes with the length
    // of the text.
    text->verticalAlign = VerticalAlign::Top;
    page->content->Add<FitToText>(text);
    return page;
}

void BuildReadingPanel(const PopupFrame& frame, Ref<PrivacyPopup> popup) {
    const Ref<Node> panel = frame.panel;
    const Ref<Node> ribbon = frame.title->node->Parent();
    // The second title takes over the place and size of the first, so that the ribbon looks the
    // same whichever of the two is shown. The popup gets both nodes.
    const Box titleBox{0, frame.title->node->localPosition.y, frame.title->node->size.x, frame.title->node->size.y};
    popup->goTxtPP = frame.title->node;
    popup->goTxtTerms =
        LocalLabel(ribbon, "TermsTitle", "Privacy_Terms", titleBox, Outlined(40, DarkTone(Hue::Blue)))->node;

    // Leaves 16 units on either side of the page and 12 above and below. It is added before the
    // pages, which lie on it.
    Panel(panel, "Well", {kPage.x, kPage.y, kPage.width + 32, kPage.height + 24}, "ui/inset");
    popup->goPPUpdate = ReadingPage(panel, "Stored", "Privacy_Page_Stored")->node;
    const Ref<ScrollView> sent = ReadingPage(panel, "Sent", "Privacy_Page_Sent");
    const Ref<ScrollView> terms = ReadingPage(panel, "Terms", "Privacy_Page_Terms");
    // For this page and for the terms the popup gets the scrolled content as well as the page; for
    // the stored page it gets the page alone.
    popup->goPPTilting = sent->node;
    popup->rtPPTilting = sent->content;
    popup->goTermsOfService = terms->node;
    popup->rtTerms = terms->content;

    const Callback close = Calls(popup, &PrivacyPopup::ClosePanel);
    // Both arrows call the same method and pass no direction.
    const Callback turn = Calls(popup, &PrivacyPopup::TurnPage);
    // The arrows share a parent, so they can be shown or hidden together. They stand at x -220 and
    // 220, on the same line as the back button, which spans -130 to 130.
    popup->pageTurners = Group(panel, "Pages", {0, -398});
    popup->previousPage = WithClickSound(ArrowButton(popup->pageTurners, "previous", {-220, 0}, turn))->node;
    popup->nextPage = WithClickSound(ArrowButton(popup->pageTurners, "next", {220, 0}, turn))->node;
    // Its centre is at 16 + 345 + 28 = 389, so it spans 375 to 403 and clears the well, whose
    // upper edge is at 373.
    popup->pageText = Label(panel, "PageCount", "", {0, kPage.y + kPage.height / 2 + 28, 200, 28}, {24, kSoftInk});
    WithClickSound(TextButton(panel, "back", "Common_Back", {0, -398, 260, 80}, Hue::Green, close));
    WithClickSound(frame.AddCloseButton(close));
}

void BuildPrivacy(Ref<Node> root, Ref<PrivacyPopup> popup) {
    popup->Switch = Hidden(Layer(root, "Switch"));
    popup->Main = RibbonPanel(popup->Switch, "Main", kSize, "Privacy_Title", Hue::Purple).panel;
    BuildConsentPage(popup->Main, popup);
    const PopupFrame reading = RibbonPanel(popup->Switch, "ReadMore", kSize, "Privacy_Policy", Hue::Blue);
    popup->goReadMore = reading.panel;
    BuildReadingPanel(reading, popup);
}

}  // namespace

void RegisterPrivacy() {
    RegisterPopup<PrivacyPopup>(BuildPrivacy);
}

}  // namespace frelbix
