/*
 * Words the game's local notifications and hands them to the platform to schedule. The type picks
 * a row of wordings, and the row's keys are looked up in LocaleManager, with English text to fall
 * back on. Changes of focus drive the reminders: each one cancels what is scheduled, and losing
 * focus or quitting then schedules the four reminders anew. Until Initialize has run, nothing is
 * scheduled or cancelled.
 */
#include "services/local_push_manager.h"

#include <algorithm>

#include "core/game_constant.h"
#include "engine/random.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/platform.h"
#include "services/locale_manager.h"
#include "services/network_manager.h"

namespace frelbix {
namespace {

using Type = LocalPushManager::Type;
using enum Type;

constexpr char kHeart[] = "\u2764";
constexpr char kFiveHearts[] = "\u2764\u2764\u2764\u2764\u2764";
// The VIP keys are numbered from 1. A higher count needs one more translation for both Guest and
// Facebook, or a draw of the new number shows the fallback.
constexpr int kVipTextCount = 5;

// What one type of notification says: the keys of its translations and the English used when they
// give nothing. A row that stops after the fallback text gets a single heart as its argument and
// the default title.
struct Wording {
    Type type;
    std::string_view textKey;
    std::string_view fallbackText;
    const char* argument = kHeart;  // for both {0} and {1}
    std::string_view titleKey = "";
    std::string_view fallbackTitle = "Frelbix";
};

// clang-format off
constexpr Wording kWordings[] = {
    {FullLife, "Push_Description_Local_Life_Full",
     "You've got a full life! It's time to start the Gambolin!\uFE0F", kFiveHearts},
    {AppExitAfter24H, "Push_Description_Local_End_24Hour",
     "Teddy and Bunny are waiting for you! Hurry back and play with them!\uFE0F"},
    {AppExitAfter48H, "Push_Description_Local_End_48Hour",
     "Bunny can't remember the last time he saw you! Hurry back and play with him!"},
    {AppExitAfter96H, "Push_Description_Local_End_72Hour",
     "Teddy misses you! Hurry back and play with him!"},
    {OneLife, "Push_Description_Local_Life_One",
     "You just got one life! Let's hurry back and play!"},
    {Test, "",
     "If you can read this, notifications work.", "", "", "Frelbix test"},
    {FirstLaunchAfter4H, "Push_Description_Local_End_4Hour",
     "Need some fun? :D Let's go Gambolin!"},
    {MissGetQuestReward, "Push_Description_Local_Quest_Reward",
     "You forgot to get your Quest Reward! Come claim it now!"},
    {StartLeague, "Push_Description_League_Started",
     "Contest started! Participate in the Medal Collection Contest!"},
    {EndLeagueBefore2Hours, "Push_Description_League_Inducement",
     "Contest ends soon! Come collect more medals!"},
    {EndLeague, "Push_Description_League_Ended",
     "Contest ended! Check your rankings and rewards!"},
    {VIP_AppExitAfter48H, "",
     "Wendra is throwing a tantrum because she misses you! Could you come play?"},
    {FreeGachaForget, "Push_Description_Free_Gacha_Forget",
     "Your free capsule is still waiting for you!", "", "Push_Title_Free_Gacha_Forget"},
    {FreeGachaRechargeComplete, "Push_Description_Free_Gacha_Recharge_Complete",
     "A new free capsule is ready!", "", "Push_Title_Free_Gacha_Recharge_Complete"},
};
// clang-format on

// The last one comes after 72 hours, whatever its name says.
constexpr std::pair<Type, int> kReminderHours[] = {
    {FirstLaunchAfter4H, 4}, {AppExitAfter24H, 24}, {AppExitAfter48H, 48}, {AppExitAfter96H, 72}};

// An empty translation counts as a missing one. The fallback is returned as it stands, with no
// argument filled in, so it must not hold placeholders.
std::string Localised(std::string_view key, std::string_view fallback, const std::string& argument = "") {
    const Ref<LocaleManager> locale = LocaleManager::Instance();
    if (!locale || locale->GetStringLocalPush(key).empty()) return std::string(fallback);
    return locale->GetStr(key, {argument, argument});
}

// One of several texts, by name when the player's is known.
std::string VipText(std::string_view fallback) {
    const Ref<NetworkManager> client = NetworkManager::Instance();
    // With no client, no user info or an empty first name, the name stays empty and the Guest
    // texts are used.
    const std::string firstName = client && client->userInfo ? client->userInfo->fname : "";
    // For a player called Ann, a draw of 3 gives Push_Description_VIP_Local_Facebook_3; without a
    // name it gives Push_Description_VIP_Local_Guest_3.
    const std::string key = fmt::format("Push_Description_VIP_Local_{}_{}", firstName.empty() ? "Guest" : "Facebook",
                                        Random::Decoration().Range(1, kVipTextCount + 1));
    return Localised(key, fallback, firstName);
}

void OnNotificationClicked(const Notification& notice) {
    Log::Info("[FRX PUSH] LocalClick Title {}  Text {}  id {}  userData{}", notice.title, notice.text, notice.id,
              notice.userData);
}

}  // namespace

void LocalPushManager::Initialize() {
    ThePlatform().notifications->Initialize(OnNotificationClicked);
    // Raised after the platform has been set up, because the other methods go by this flag alone.
    isInitialized = true;
}

void LocalPushManager::ShowLocalNotification(Type type, int seconds, bool repeat) {
    const auto wording = std::ranges::find(kWordings, type, &Wording::type);
    // A call before Initialize, or a type without a row, is dropped without a log line.
    if (!isInitialized || wording == std::end(kWordings)) return;
    // The VIP row leaves its text key empty because VipText builds the key itself. A repeating
    // notification uses `seconds` both as its first delay and as its interval.
    ThePlatform().notifications->Schedule({
        .id = static_cast<int>(type),
        .title = Localised(wording->titleKey, wording->fallbackTitle),
        .text = type == VIP_AppExitAfter48H ? VipText(wording->fallbackText)
                                            : Localised(wording->textKey, wording->fallbackText, wording->argument),
        .delaySeconds = seconds,
        .repeatSeconds = repeat ? seconds : 0,
        .badgeNumber = 1,
    });
}

void LocalPushManager::SetLocalNoti() {
    // The delays count from this call, so the reminders come 4, 24, 48 and 72 hours after the
    // player leaves, once each.
    for (const auto& [type, hours] : kReminderHours) ShowLocalNotification(type, hours * GameConstant::ONE_HOUR, false);
}

void LocalPushManager::AllCancelNoti() {
    if (!isInitialized) return Log::Info("AllCancelNoti in not initialized");
    ThePlatform().notifications->CancelAll();
}

void LocalPushManager::OnFocus(bool focused) {
    // Cancelling on the way out too keeps a quit that follows a loss of focus from scheduling on
    // top of the reminders already set. It clears everything, including other types that
    // ShowLocalNotification scheduled earlier.
    AllCancelNoti();
    if (!focused) SetLocalNoti();
}

void LocalPushManager::OnQuit() {
    // Quitting counts as losing focus, so the reminders are set even when no change of focus came
    // first. This runs before the base class does its own part of quitting.
    OnFocus(false);
    Singleton::OnQuit();
}

}  // namespace frelbix
