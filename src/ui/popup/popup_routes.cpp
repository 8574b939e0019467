/*
 * Finds the row for a popup id in the scene's table and calls its show or close function. The
 * check for a displayed popup comes first because fetching the next id also removes it from the
 * waiting ones.
 */
#include "ui/popup/popup_routes.h"

#include <algorithm>

namespace frelbix {

void OpenWaitingPopup(std::span<const PopupRoute> routes) {
    if (POPUP_DEFINE.IsDisplayed()) return;
    const auto route = std::ranges::find(routes, POPUP_DEFINE.GetNextPopup(), &PopupRoute::id);
    if (route != routes.end()) route->show();
}

void ClosePopupOnScreen(std::span<const PopupRoute> routes) {
    const auto route = std::ranges::find(routes, POPUP_DEFINE.POPUP_STATE, &PopupRoute::id);
    if (route != routes.end()) route->close();
}

}  // namespace frelbix
