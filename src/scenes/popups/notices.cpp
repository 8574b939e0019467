// The popups that lead out of the game: to its store page, and to an update.
#include "engine/node.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/popups/popups.h"
#include "ui/popups/force_update_popup.h"
#include "ui/popups/review_popup.h"

namespace frelbix {
namespace {

using namespace Kit;

void BuildReview(Ref<Node> root, Ref<ReviewPopup> popup) {
    const PopupFrame frame = Frame(root, *popup, {580, 780}, "Review_Title", Hue::Pink);
    Icon(frame.panel, "Friend", "character/friend", {0, 180}, 260);
    // Five stars at x -168, -84, 0, 84 and 168. With a size of 80 they keep 4 units between them.
    for (int i = -2; i <= 2; ++i) Icon(frame.panel, "Star", "icon/star_gold", {84.0f * float(i), 4}, 80);
    LocalLabel(frame.panel, "Text", "Review_Text", {0, -96, 480, 90}, {30});

    // Shared by the second button and the close button, so both ways of declining run the same
    // method.
    const Callback close = Calls(popup, &ReviewPopup::Close);
    frame.tween->Button1 = WithClickSound(TextButton(frame.panel, "review", "Review_Button", {0, -208, 380, 104},
                                                     Hue::Green, Calls(popup, &ReviewPopup::ClickReview)))
                               ->node;
    frame.tween->Button2 =
        TextButton(frame.panel, "next", "Continue_PlayOn", {0, -314, 260, 76}, Hue::Blue, close)->node;
    frame.AddCloseButton(close);
}

}  // namespace

void RegisterReview() {
    RegisterPopup<ReviewPopup>(BuildReview);
}

// Built straight into the scene and not through the pool, so it does itself what RegisterPopup
// does for the others: it makes the root and puts the popup on it before Frame is called with
// both.
void BuildUpdateNotice(Ref<Node> popupParent) {
    const Ref<Node> root = Layer(popupParent, "ForceUpdatePopup", -1);
    const Ref<ForceUpdatePopup> popup = root->Add<ForceUpdatePopup>();
    const PopupFrame frame = Frame(root, *popup, {580, 720}, "Update_Title", Hue::Blue);
    // The shade is added after the frame has been built. Without the move to the first place among
    // its siblings it would lie over the panel.
    Shade(popup->Switch, "Shade")->SetAsFirstSibling();
    Icon(frame.panel, "Guide", "character/guide", {0, 150}, 260);
    // Title and message start with the general wording. The popup keeps both texts, so it can
    // replace them.
    popup->titleText = frame.title;
    popup->desText = LocalLabel(frame.panel, "Message", "Update_Text", {0, -90, 480, 190}, {30});
    frame.tween->Button1 = TextButton(frame.panel, "update", "Update_Button", {0, -264, 340, 104}, Hue::Green,
                                      Calls(popup, &ForceUpdatePopup::UpdateButton))
                               ->node;
    // Kept as a node, so that the popup has hold of its own close button and can decide whether
    // the notice may be dismissed.
    popup->CloseObject = frame.AddCloseButton(Calls(popup, &ForceUpdatePopup::Close))->node;
}

}  // namespace frelbix
