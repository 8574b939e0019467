// The advertising service. It holds one advertisement of each kind.
#pragma once

#include <functional>
#include <string>

namespace frelbix {

enum class AdKind { Banner, Interstitial, Reward };
enum class BannerPosition { Top, Bottom };

struct AdRequest {
    std::string unitId;
    bool childDirected = false;
};

struct AdEvent {
    enum class Type { Loaded, FailedToLoad, Clicked, Rewarded, Closed };

    Type type;
    std::string text;  // why loading failed, or the type of the reward
    float amount = 0;  // of the reward
};

class Ads {
public:
    using Listener = std::function<void(const AdEvent&)>;

    virtual ~Ads() = default;

    virtual void Initialize(const std::string& appId) = 0;

    // Drops the earlier advertisement of that kind, whose listener hears nothing more. A banner starts hidden.
    virtual void Load(AdKind kind, const AdRequest& request, Listener listener) = 0;
    virtual bool IsLoaded(AdKind kind) const = 0;

    // An interstitial or a rewarded video; showing uses it up.
    virtual void Show(AdKind kind) = 0;
    virtual void ShowBanner(BannerPosition position) = 0;
    virtual void HideBanner() = 0;
};

}  // namespace frelbix
