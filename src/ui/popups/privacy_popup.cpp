/*
 * Asks for consent on a main page with an age slider, and lets the player read the policy or the
 * terms in a panel that takes the main page's place. readMoreType records which text was asked
 * for, and OpenPanel shows or hides the parts accordingly. Which of the policy's two pages is open
 * is kept in no field: it is read back from the nodes themselves. Agree stores the consent and
 * hides the popup.
 */
#include "ui/popups/privacy_popup.h"

#include "core/game_utils.h"
#include "engine/draw/text.h"
#include "engine/node.h"
#include "engine/widgets/slider.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/local_data_manager.h"

namespace frelbix {
namespace {

constexpr char kWebHostSetting[] = "web.url";
constexpr char kPolicyPath[] = "/gambolin/pp.html";

}  // namespace

void PrivacyPopup::ShowPopup() {
    GameUtils::ShowPopupBlocker(true);
    // Puts the main page back in front, in case the reading panel was open when the popup was last
    // hidden.
    ClosePanel();
    sliderAge->SetValueSilently(DEFAULT_AGE);
    ShowAge();
    Switch->SetActive(true);
}

void PrivacyPopup::ShowAge() const {
    txtAge->text = sliderAge->Caption();
}

void PrivacyPopup::Agree() {
    GameUtils::ShowPopupBlocker(false);
    LocalDataManager::Instance()->SetPP();
    Switch->SetActive(false);
}

// Without a web host no page opens, and the copy that ships with the game is shown instead.
void PrivacyPopup::ShowPrivacyPolicy() {
    readMoreType = ReadMoreType::PrivacyPolicy;
    const std::string host = ThePlatform().settings.Text(kWebHostSetting);
    host.empty() ? OpenPanel() : ThePlatform().device->OpenWebPage(host + kPolicyPath);
}

void PrivacyPopup::ShowTerms() {
    readMoreType = ReadMoreType::TermsOfService;
    OpenPanel();
}

void PrivacyPopup::OpenPanel() {
    const bool isPolicy = readMoreType == ReadMoreType::PrivacyPolicy;
    for (const Ref<Node>& part : {goTxtPP, goPPUpdate, pageTurners, pageText->node}) part->SetActive(isPolicy);
    for (const Ref<Node>& part : {goTxtTerms, goTermsOfService}) part->SetActive(!isPolicy);
    // The policy starts on its first page. This has to come before ShowPageTurners, which reads
    // this node to choose the arrow and "1 / 2".
    goPPTilting->SetActive(false);
    for (const Ref<Node>& scrolled : {rtPPTilting, rtTerms}) scrolled->SetAnchoredPosition(Vec2(0));
    ShowPageTurners();
    goReadMore->SetActive(true);
    Main->SetActive(false);
}

void PrivacyPopup::ShowPageTurners() const {
    const bool onSecondPage = goPPTilting->IsActive();
    previousPage->SetActive(onSecondPage);
    nextPage->SetActive(!onSecondPage);
    pageText->text = onSecondPage ? "2 / 2" : "1 / 2";
}

void PrivacyPopup::TurnPage() {
    if (readMoreType == ReadMoreType::TermsOfService) return;
    // One call serves both arrows: the page that is active now decides the direction, and the two
    // nodes are then set to opposite states.
    const bool toSecondPage = goPPUpdate->IsActive();
    goPPUpdate->SetActive(!toSecondPage);
    goPPTilting->SetActive(toSecondPage);
    rtPPTilting->SetAnchoredPosition(Vec2(0));
    ShowPageTurners();
}

void PrivacyPopup::ClosePanel() {
    goReadMore->SetActive(false);
    Main->SetActive(true);
}

}  // namespace frelbix
