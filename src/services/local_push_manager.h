// Reminders to come back. Leaving the game schedules four of them and returning cancels them, so they only ever fire
// while the player is away.
#pragma once

#include "core/singleton.h"

namespace frelbix {

class LocalPushManager : public Singleton<LocalPushManager> {
public:
    // The type is also the notification's id.
    enum class Type {
        FullLife = 1,
        AppExitAfter24H,
        AppExitAfter48H,
        AppExitAfter96H,
        OneLife,
        Test,
        FirstLaunchAfter4H,
        MissGetQuestReward,
        StartLeague,
        EndLeagueBefore2Hours,
        EndLeague,
        VIP_AppExitAfter48H,
        FreeGachaForget,
        FreeGachaRechargeComplete,
    };

    // Nothing is scheduled or cancelled before this, which the first frame calls.
    void Initialize();

    void ShowLocalNotification(Type type, int seconds, bool repeat);
    // Schedules the four return reminders.
    void SetLocalNoti();
    void AllCancelNoti();

private:
    void OnFirstFrame() override { Initialize(); }
    void OnFocus(bool focused) override;
    void OnQuit() override;

    bool isInitialized = false;
};

}  // namespace frelbix
