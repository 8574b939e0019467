// On a phone the store and the advertising service draw their own screens over the game. Their stand-ins cannot draw,
// so they leave here what they want shown, and the game shows it for them (scenes/services/).
#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "platform/ads.h"
#include "platform/store.h"

namespace frelbix {

struct SystemSheet {
    enum class Kind { Purchase, Interstitial, RewardedVideo };

    Kind kind;
    Product product;  // of a purchase
    // `completed` is true when the product was bought or the video was watched to its end.
    std::function<void(bool completed)> closed;
};

struct SystemSheets {
    // The first is the one on screen.
    std::deque<SystemSheet> waiting;
    std::optional<BannerPosition> banner;

    // Not to be called in the frame that asked for the sheet: its service answers from inside this call.
    void CloseFirst(bool completed) {
        const SystemSheet sheet = std::move(waiting.front());
        waiting.pop_front();
        sheet.closed(completed);
    }
};

}  // namespace frelbix
