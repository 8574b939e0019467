// The timed banners of a level. Each ends by handing over: to play, to the finale, or to the fail popup.
#pragma once

#include "core/singleton.h"

namespace frelbix {

class SlideManager : public Singleton<SlideManager> {
public:
    // Shows the goals, then starts the music and the phase ReadyToStart.
    void ShowSlide_GameStart();
    void ShowFinaleEffect();
    void ShowFailEffect();
    void SkipFailAnimation();
    // With its music.
    static void OpenFailPopup();

private:
    Routine startFailAnimation();

    RoutineHandle failAnimation;
};

}  // namespace frelbix
