/*
 * Fades a full-screen image frame by frame, enabling it before a fade in and disabling it after a
 * fade out.
 */
#include "ui/widgets/auto_fade.h"

#include "engine/draw/image.h"
#include "engine/game_time.h"

namespace frelbix {

Routine AutoFade::Fade(FadeDirection fadeDirection) {
    const bool fadesIn = fadeDirection == FadeDirection::In;
    if (fadesIn) fadeOutUIImage->SetEnabled(true);
    // Progress runs from 0 to 1: with fadeSpeed 0.8, a frame of 0.016 seconds adds 0.02.
    for (float done = 0; done <= 1; done += Time::Delta() / fadeSpeed) {
        fadeOutUIImage->color.a = fadesIn ? done : 1 - done;
        co_await NextFrame();
    }
    if (!fadesIn) fadeOutUIImage->SetEnabled(false);
}

}  // namespace frelbix
