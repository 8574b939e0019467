/*
 * Tests purchases and ads through the calls the game makes to InAppManager and AdmobManager. The
 * callbacks append to outcomes or rewards, so the checks cover their order and number as well as
 * their values. Store sheets wait in platform.systemSheets until CloseFirst gives a verdict, while
 * ads run out as Wait steps the frames. Some calls come before Boot on purpose, to show what a
 * caller gets when nothing is ready.
 */
#include "platform/system_sheets.h"
#include "services/admob_manager.h"
#include "services/in_app_manager.h"
#include "services_fixture.h"

namespace frelbix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct StoreTest : ServicesTest {
    // The callbacks keep the bare pointer and may run frames later, so the id must outlive the
    // purchase; string literals do.
    void Buy(const char* id) {
        InAppManager::Instance()->PurchaseItem(
            id, [this, id](const PurchaseEvent&) { outcomes.push_back(fmt::format("bought {}", id)); },
            [this, id](const Product&, PurchaseFailureReason) { outcomes.push_back(fmt::format("failed {}", id)); });
    }

    std::vector<std::string> outcomes;
};

TEST_F(StoreTest, AnImpossiblePurchaseFailsInALaterFrame) {
    EXPECT_EQ(InAppManager::Instance()->GetProductMoneyString("frx_coin_60"), "none");
    Buy("frx_coin_60");
    EXPECT_THAT(outcomes, IsEmpty());
    Frames();
    EXPECT_EQ(InAppManager::Instance()->GetProductMoneyString("frx_coin_60"), "$0.99");
    Buy("pk_starter_pack");
    // The second failure is not here yet: it too waits for a frame, although the prices have
    // arrived by now.
    EXPECT_THAT(outcomes, ElementsAre("failed frx_coin_60"));
    Frames();
    EXPECT_THAT(outcomes, ElementsAre("failed frx_coin_60", "failed pk_starter_pack"));
    EXPECT_THAT(platform.systemSheets->waiting, IsEmpty());
}

// The second purchase is asked for while the first sheet is still open and fails without
// disturbing it. A purchase that nobody is waiting for stays Pending and reaches no callback, and
// so does a repeat of one already settled.
TEST_F(StoreTest, EachVerdictGoesToThePurchaseThatAskedForIt) {
    Boot();
    Buy("frx_coin_60");
    Buy("frx_coin_1100");
    Frames();
    EXPECT_EQ(InAppManager::Instance()->ProcessPurchase({{"frx_coin_500"}}), PurchaseProcessingResult::Pending);
    platform.systemSheets->CloseFirst(true);
    EXPECT_EQ(InAppManager::Instance()->ProcessPurchase({{"frx_coin_60"}}), PurchaseProcessingResult::Pending);
    Buy("frx_starter_pack");
    platform.systemSheets->CloseFirst(false);
    EXPECT_THAT(outcomes, ElementsAre("failed frx_coin_1100", "bought frx_coin_60", "failed frx_starter_pack"));
}

TEST_F(StoreTest, APurchaseThatNobodyCreditedIsNotPaidForTwice) {
    Boot();
    // With no callbacks there is nobody to credit the accepted purchase. The next Buy of the same
    // product receives it without another sheet being closed.
    InAppManager::Instance()->PurchaseItem("frx_coin_60", nullptr, nullptr);
    platform.systemSheets->CloseFirst(true);
    Buy("frx_coin_60");
    Frames();
    EXPECT_THAT(outcomes, ElementsAre("bought frx_coin_60"));
}

struct AdsTest : ServicesTest {
    void ShowReward() {
        AdmobManager::ShowReward([this](float amount) { rewards.push_back(amount); });
    }

    std::vector<float> rewards;
};

TEST_F(AdsTest, TheRewardedVideoPaysOnlyWhenWatchedToItsEnd) {
    ShowReward();
    Boot();
    Frames();
    EXPECT_FALSE(AdmobManager::IsBannerLoaded() || AdmobManager::IsInterstitialLoaded());

    ShowReward();
    Wait(2.9);
    EXPECT_THAT(rewards, ElementsAre(0));
    Wait(0.2);
    EXPECT_THAT(rewards, ElementsAre(0, 1));

    ShowReward();
    Frames();
    runtime->Push(KeyChanged{Key::Escape, true});
    Frames(2);
    EXPECT_THAT(rewards, ElementsAre(0, 1, 0));
    EXPECT_TRUE(AdmobManager::IsRewardLoaded());
}

TEST_F(AdsTest, PlaceholdersGiveABannerAndAnInterstitialThatReloads) {
    platform.settings.Set("ads.placeholders", "true");
    Boot();
    Frames();
    // A reference, so that each check below reads the position as it stands then.
    const std::optional<BannerPosition>& banner = platform.systemSheets->banner;
    EXPECT_EQ(banner, std::nullopt);
    // The match is case-sensitive: "Top" is not recognised and falls back to the bottom.
    AdmobManager::ShowBanner("Top");
    EXPECT_EQ(banner, BannerPosition::Bottom);
    AdmobManager::ShowBanner("top");
    EXPECT_EQ(banner, BannerPosition::Top);
    AdmobManager::HideBanner();
    EXPECT_EQ(banner, std::nullopt);

    AdmobManager::ShowInterstitial();
    AdmobManager::ShowInterstitial();
    EXPECT_EQ(platform.systemSheets->waiting.size(), 1u);
    Wait(3.2);
    EXPECT_THAT(platform.systemSheets->waiting, IsEmpty());
    EXPECT_TRUE(AdmobManager::IsInterstitialLoaded());
}

struct AdsWithoutFill : Ads {
    void Initialize(const std::string&) override {}
    void Load(AdKind, const AdRequest& request, Listener listener) override {
        EXPECT_TRUE(request.childDirected);
        loads.push_back(request.unitId);
        // Posted, not called at once, so that a listener that loads again does so outside this
        // call instead of nesting in it.
        ThePlatform().callbacks.Post([listener] { listener({AdEvent::Type::FailedToLoad}); });
    }
    bool IsLoaded(AdKind) const override { return false; }
    void Show(AdKind) override {}
    void ShowBanner(BannerPosition) override {}
    void HideBanner() override {}

    std::vector<std::string> loads;
};

TEST_F(AdsTest, OnlyTheRewardedVideoIsLoadedAgainAfterAFailure) {
    const auto ads = std::make_shared<AdsWithoutFill>();
    platform.ads = ads;
    platform.settings.Set("ads.test_mode", "true");
    platform.settings.Set("ads.test.interstitial_id", "");
    platform.settings.Set("ads.test.reward_id", "video");
    Boot();
    Wait(29);
    // The first id was refused as well but appears once, while the video was asked for three times
    // within the 29 seconds.
    EXPECT_THAT(ads->loads, ElementsAre("ca-app-pub-3940256099942544/6300978111", "video", "video", "video"));
}

}  // namespace
}  // namespace frelbix
