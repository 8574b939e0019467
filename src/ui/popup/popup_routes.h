// A scene's popup dispatcher and its Escape key, driven by a table of the popups that it handles.
#pragma once

#include <span>

#include "core/popup_define.h"

namespace frelbix {

struct PopupRoute {
    PopupId id;
    void (*show)();
    void (*close)();
};

template <class Popup>
constexpr PopupRoute RouteTo(PopupId id) {
    return {id, [] { Popup::Instance()->ShowPopup(); }, [] { Popup::Instance()->Close(); }};
}

// With no popup on screen, takes the top id and opens it; one that has no route is dropped.
void OpenWaitingPopup(std::span<const PopupRoute> routes);
// One that has no route stays.
void ClosePopupOnScreen(std::span<const PopupRoute> routes);

}  // namespace frelbix
