/*
 * Builds the body that popups share. RibbonPanel makes the panel and its titled ribbon; Frame puts
 * that in a hidden layer and adds one tween, held by both the popup and the returned frame.
 */
#include "scenes/kit/popup_frame.h"

#include <algorithm>

#include "engine/node.h"

namespace frelbix::Kit {

PopupFrame RibbonPanel(Ref<Node> parent, std::string name, Vec2 size, std::string titleKey, Hue ribbon) {
    const Ref<Node> panel = Panel(parent, std::move(name), {0, 0, size.x, size.y})->node;
    panel->Add<Blocker>();
    // Leaves 60 units free on either side, up to a width of 470: a panel 560 wide gets a ribbon of
    // 440, one 620 wide gets 470.
    const float width = std::min(size.x - 120, 470.0f);
    const Ref<Node> banner = Panel(panel, "Ribbon", {0, size.y / 2 - 10, width, 100}, InHue("ui/ribbon", ribbon))->node;
    const auto title =
        LocalLabel(banner, "Title", std::move(titleKey), {0, 10, width - 130, 56}, Outlined(40, DarkTone(ribbon)));
    return {panel, title};
}

PopupFrame Frame(Ref<Node> root, PopupSkeleton& popup, Vec2 size, std::string titleKey, Hue ribbon) {
    popup.Switch = Hidden(Layer(root, "Switch"));
    PopupFrame frame = RibbonPanel(popup.Switch, "Main", size, std::move(titleKey), ribbon);
    frame.tween = popup.tween = root->Add<PopupTween>();
    frame.tween->MainBG = frame.panel;
    return frame;
}

Ref<Button> PopupFrame::AddCloseButton(Callback onClick) const {
    const Vec2 corner = panel->size / 2.0f - Vec2(16);
    const Ref<Button> close = RoundButton(panel, "close", "icon/close", corner, Hue::Red, std::move(onClick), 76);
    // A frame from RibbonPanel has no tween, so its close button is only returned.
    if (tween) tween->CloseButton = close->node;
    return close;
}

}  // namespace frelbix::Kit
