/*
 * Follows what the push and attribution services hand to the platform, whose recorders keep it for
 * the tests. Focus changes enter through the runtime as events and need frames to take effect,
 * while the other notification types are requested directly from the manager. Language packs and
 * settings are laid out before the services start, because titles, texts and keys come from them.
 */
#include "platform/standin/recorders.h"
#include "services/local_push_manager.h"
#include "services/network_manager.h"
#include "services_fixture.h"

namespace frelbix {
namespace {

using testing::HasSubstr;
using Type = LocalPushManager::Type;

struct NotificationsTest : ServicesTest {
    void Focus(bool focused) {
        runtime->Push(FocusChanged{focused});
        Frames();
    }

    // Writes each pending notice as its id and delay, so "7@14400 " is notice 7 after four hours.
    std::string Schedule() const {
        std::string text;
        for (const Notification& notice : pending) text += fmt::format("{}@{} ", notice.id, notice.delaySeconds);
        return text;
    }

    // A cast to a reference throws if the platform holds another kind of notifications, so a wrong
    // set-up fails at once. It refers to the live list and is never a copy.
    const std::vector<Notification>& pending = dynamic_cast<RecordedNotifications&>(*platform.notifications).pending;
};

TEST_F(NotificationsTest, FourRemindersWaitOnlyWhileThePlayerIsAway) {
    // The delays are 4, 24, 48 and 72 hours in seconds.
    constexpr char kReminders[] = "7@14400 2@86400 3@172800 4@259200 ";
    files["locale/en.json"] = R"([[1, "Push_Description_Local_End_24Hour", "{0} Come back {1}"]])";
    Boot();
    Focus(false);
    // Losing focus twice must not leave two sets of reminders.
    Focus(false);
    EXPECT_EQ(Schedule(), kReminders);
    Focus(true);
    EXPECT_EQ(Schedule(), "");

    // Quitting schedules them as well, even though the player was back.
    runtime->Quit();
    ASSERT_EQ(Schedule(), kReminders);
    EXPECT_EQ(pending[0], (Notification{7, "Frelbix", "Need some fun? :D Let's go Gambolin!", 14400, 0, 1}));
    EXPECT_EQ(pending[1].text, "❤ Come back ❤");
}

TEST_F(NotificationsTest, OtherTypesTakeTheirTitleAndThePlayersName) {
    // The array stays open here; the loop adds items, and the bracket after it closes the pack.
    std::string& pack = *(files["locale/en.json"] = R"([[0, "Push_Title_Free_Gacha_Forget", "Capsule"])");
    // All five variants get the same text, so the result does not depend on which is used. The
    // doubled braces leave {0} for the name.
    for (int n = 1; n <= 5; ++n)
        pack += fmt::format(R"(,[0, "Push_Description_VIP_Local_Facebook_{}", "Hi {{0}}"])", n);
    pack += ']';
    Assemble(BuildServices);
    const Ref<LocalPushManager> push = LocalPushManager::Instance();
    push->ShowLocalNotification(Type::OneLife, 1, false);
    Frames();
    push->ShowLocalNotification(Type(99), 1, false);
    // Neither OneLife nor a value outside the enumeration schedules anything.
    EXPECT_EQ(Schedule(), "");

    push->ShowLocalNotification(Type::VIP_AppExitAfter48H, 60, false);
    // Without a player name another text is used, and the greeting from the pack appears only once
    // fname is set.
    EXPECT_THAT(pending.back().text, HasSubstr("tantrum"));
    NetworkManager::Instance()->userInfo->fname = "Ada";
    push->ShowLocalNotification(Type::VIP_AppExitAfter48H, 60, false);
    EXPECT_EQ(pending.back().text, "Hi Ada");
    // With repetition on, the delay of 90 seconds is also the interval.
    push->ShowLocalNotification(Type::FreeGachaForget, 90, true);
    EXPECT_EQ(std::pair(pending.back().title, pending.back().repeatSeconds), std::pair(std::string("Capsule"), 90));
}

struct AttributionTest : ServicesTest {
    const RecordedAttribution& attribution = dynamic_cast<RecordedAttribution&>(*platform.attribution);
};

TEST_F(AttributionTest, StartsWithoutLoggingItsKey) {
    platform.settings.Set("attribution.key", "hush");
    Boot();
    EXPECT_TRUE(attribution.started);
    EXPECT_THAT(WholeLog(), testing::Not(HasSubstr("hush")));
}

TEST_F(AttributionTest, AnEmptyAppIdIsAnErrorThatStopsNothingElse) {
    platform.settings.Set("attribution.app_id", "");
    Boot();
    Frames();
    ExpectError("You must provide app identifier!");
    // False only if both parts are: the service has not started, yet the key was already handed
    // over.
    EXPECT_FALSE(attribution.started || attribution.developerKey.empty());
    EXPECT_TRUE(NetworkManager::Instance()->checkAuthFinished);
}

}  // namespace
}  // namespace frelbix
