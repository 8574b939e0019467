// What every popup template starts from:
//
//     const auto popup = root->Add<ReviewPopup>();
//     const Kit::PopupFrame frame = Kit::Frame(root, *popup, {560, 620}, "Review_Title");
//     frame.AddCloseButton([popup] { popup->Close(); });
//     frame.tween->Button1 = Kit::TextButton(frame.panel, ...)->node;
#pragma once

#include "scenes/kit/kit.h"
#include "ui/popup/popup_skeleton.h"
#include "ui/popup/popup_tween.h"

namespace frelbix::Kit {

struct PopupFrame {
    Ref<Node> panel;  // the content goes here; the ribbon covers its top 60 units
    Ref<Text> title;
    Ref<PopupTween> tween;

    // Named "close", on the panel's top right corner.
    Ref<Button> AddCloseButton(Callback onClick) const;
};

// Gives the popup its hidden `Switch`, its tween, and a cream panel under a ribbon. With an empty key the title is left
// for the popup to write.
PopupFrame Frame(Ref<Node> root, PopupSkeleton& popup, Vec2 size, std::string titleKey, Hue ribbon = Hue::Purple);
// The panel alone, without a tween.
PopupFrame RibbonPanel(Ref<Node> parent, std::string name, Vec2 size, std::string titleKey, Hue ribbon);

}  // namespace frelbix::Kit
