/*
 * Plays the part of an ad service: Load posts an outcome, Show queues a sheet, and closing the
 * sheet sends the last events. Events reach a listener through Tell, by a weak pointer to the Ad
 * of that load.
 */
#include "platform/standin/standin_ads.h"

#include "platform/log.h"
#include "platform/platform.h"
#include "platform/system_sheets.h"

namespace frelbix {

using enum AdEvent::Type;

void StandInAds::Initialize(const std::string&) {
    Log::Info("[Ads] A stand-in serves the advertisements; no advertiser is contacted.");
}

void StandInAds::Load(AdKind kind, const AdRequest&, Listener listener) {
    // The earlier Ad of this kind is released here, so its events still under way find no
    // listener.
    ads[kind] = std::make_shared<Ad>(Ad{std::move(listener)});
    if (kind == AdKind::Banner) HideBanner();
    const bool hasFill = kind == AdKind::Reward || platform.settings.Flag("ads.placeholders");
    const AdEvent outcome = hasFill ? AdEvent{Loaded} : AdEvent{FailedToLoad, "No fill."};
    platform.callbacks.Post(std::bind_front(Tell, std::weak_ptr(ads[kind]), outcome));
}

bool StandInAds::IsLoaded(AdKind kind) const {
    return ads.contains(kind) && ads.at(kind)->loaded;
}

void StandInAds::Show(AdKind kind) {
    if (!IsLoaded(kind)) return;
    // One load is good for one showing; the next needs another Load.
    ads[kind]->loaded = false;
    const bool rewards = kind == AdKind::Reward;
    const auto closed = [rewards, ad = std::weak_ptr(ads[kind])](bool watched) {
        // The reward is told before Closed, and only when the video was watched.
        if (rewards && watched) Tell(ad, {Rewarded, "Reward", 1});
        Tell(ad, {Closed});
    };
    using enum SystemSheet::Kind;
    platform.systemSheets->waiting.push_back({.kind = rewards ? RewardedVideo : Interstitial, .closed = closed});
}

void StandInAds::ShowBanner(BannerPosition position) {
    if (IsLoaded(AdKind::Banner)) platform.systemSheets->banner = position;
}

void StandInAds::HideBanner() {
    platform.systemSheets->banner.reset();
}

void StandInAds::Tell(const std::weak_ptr<Ad>& ad, const AdEvent& event) {
    const std::shared_ptr<Ad> current = ad.lock();
    if (!current) return;
    // Set before the listener hears of it, so that it can call Show at once. Holding current keeps
    // the Ad alive even if the listener loads the same kind again.
    if (event.type == Loaded) current->loaded = true;
    current->listener(event);
}

}  // namespace frelbix
