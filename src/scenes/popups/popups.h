// The popups' templates. Each function registers its group in the scene's popup pool, under the popups' class names.
#pragma once

#include "core/pools.h"
#include "core/singleton.h"
#include "engine/component.h"

namespace frelbix {

void RegisterStartPopups();
void RegisterLevelEndPopups();
void RegisterCoinShop();
void RegisterStarterPacks();
void RegisterOptions();
void RegisterDailyReward();
void RegisterReview();
void RegisterPrivacy();
void RegisterExplanations();

// It stands in the scene from the start, hidden.
void BuildUpdateNotice(Ref<Node> popupParent);

// `build` gets the template's root with the popup already on it.
template <class Popup, class Build>
void RegisterPopup(Build build) {
    PopupPool().Register(ClassName(typeid(Popup)), [build](Ref<Node> root) { build(root, AddTo<Popup>(*root)); });
}

}  // namespace frelbix
