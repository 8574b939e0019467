#include "scenes/kit/popup_frame.h"

#include <algorithm>

namespace frelbix::Kit {

PopupFrame Frame(Ref<Node> root, PopupSkeleton& popup, Vec2 size, std::string titleKey, Hue ribbon) {
    popup.Switch = Hidden(Layer(root, "Switch"));
    popup.tween = root->Add<PopupTween>();
    const Ref<Node> panel = Panel(popup.Switch, "Main", {0, 0, size.x, size.y})->node;
    panel->Add<Blocker>();
    popup.tween->MainBG = panel;

    const float width = std::min(size.x - 120, 470.0f);
    const Ref<Node> banner = Panel(panel, "Ribbon", {0, size.y / 2 - 10, width, 100}, InHue("ui/ribbon", ribbon))->node;
    const auto title =
        LocalLabel(banner, "Title", std::move(titleKey), {0, 10, width - 130, 56}, Outlined(40, DarkTone(ribbon)));
    return {panel, title, popup.tween};
}

Ref<Button> PopupFrame::AddCloseButton(Callback onClick) const {
    const Vec2 corner = panel->size / 2.0f - Vec2(16);
    const Ref<Button> close = RoundButton(panel, "close", "icon/close", corner, Hue::Red, std::move(onClick), 76);
    tween->CloseButton = close->node;
    return close;
}

}  // namespace frelbix::Kit
