/*
 * Plays the open and close animations as routines that start engine tweens, wait between them and
 * then call the completion callback. Opening first puts the parts in their start pose, because the
 * last close left the panel at scale 0 and the slides off to the sides.
 */
#include "ui/popup/popup_tween.h"

#include "core/audio_manager.h"
#include "engine/node.h"
#include "engine/tween.h"

namespace frelbix {
namespace {

constexpr float kMoveTime = 0.5f;
constexpr float kCloseTime = 0.2f;
constexpr float kTiny = 0.01f;
constexpr float kPanelStartScale = 0.7f;
constexpr float kSlideAway = 10;
constexpr Vec2 kFriendListHidden{0, -100};
constexpr Vec2 kFriendListShown{0, 129};

// Parts that are none are skipped here and in the two helpers below, so a popup may leave out
// buttons or slides.
void SetScale(std::initializer_list<Ref<Node>> parts, float scale) {
    for (const Ref<Node>& part : parts) {
        if (part) part->localScale = Vec2(scale);
    }
}

void Bounce(Ref<Node> part) {
    if (part) Tween::Scale(part, 1, kMoveTime).Ease(OutBounce);
}

void Slide(Ref<Node> part, float x, Easing easing) {
    if (part) Tween::LocalX(part, x, kMoveTime).Ease(easing);
}

}  // namespace

Routine PopupTween::ShowTweenStart(Callback onComplete) {
    AudioManager::PlayEffect(SoundCommon::POPUP_OPEN);
    // The buttons start almost invisible and each stays so until its own bounce begins.
    SetScale({Button1, Button2, Button3, Button4, Button5, CloseButton}, kTiny);
    if (FriendList) {
        FriendList->SetAnchoredPosition(kFriendListHidden);
        FriendList->SetActive(false);
    }
    if (MainBG) {
        MainBG->localScale = Vec2(kPanelStartScale);
        MainBG->SetLocalXY(Vec2(0));
        Tween::Scale(MainBG, 1, kMoveTime).Ease(OutExpo);
    }
    Slide(slide1, 0, OutQuart);
    Slide(slide2, 0, OutQuart);

    // The waits add up to the completion time: 0.05 + 0.05 + 0.04 + 0.03 + 0.02 + 0.01 = 0.2 s.
    // The buttons start at 0.05, 0.10, 0.14, 0.17 and 0.19 s, and the wait passes even for a
    // button that is none.
    co_await Seconds(0.05f);
    Bounce(Button1);
    co_await Seconds(0.05f);
    Bounce(Button2);
    co_await Seconds(0.04f);
    Bounce(Button3);
    co_await Seconds(0.03f);
    Bounce(Button4);
    co_await Seconds(0.02f);
    Bounce(Button5);
    if (FriendList) {
        FriendList->SetActive(true);
        Tween::AnchoredMove(FriendList, kFriendListShown, 1.0f).Ease(OutQuart);
    }
    co_await Seconds(0.01f);
    Bounce(CloseButton);
    // The close button has only just started its 0.5 s bounce here, so it settles at about 0.7 s.
    if (onComplete) onComplete();
}

void PopupTween::ClosePopup(Callback onComplete) {
    AudioManager::PlayEffect(SoundCommon::BUTTON_CLOSE_CLICK);
    StartRoutine(ShowTweenClose(std::move(onComplete)));
}

Routine PopupTween::ShowTweenClose(Callback onComplete) {
    AudioManager::PlayEffect(SoundCommon::POPUP_CLOSE);
    if (FriendList) FriendList->SetActive(false);
    Slide(slide1, kSlideAway, InQuart);
    Slide(slide2, -kSlideAway, InQuart);
    if (MainBG) Tween::Scale(MainBG, 0, kCloseTime).Ease(InBack);

    co_await Seconds(kCloseTime);
    // Slides take 0.5 s against the panel's 0.2 s, so the remaining 0.3 s is waited out before the
    // callback switches the content off.
    if (slide1 || slide2) co_await Seconds(kMoveTime - kCloseTime);
    if (onComplete) onComplete();
}

}  // namespace frelbix
