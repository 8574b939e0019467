#pragma once

#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_skeleton.h"

namespace frelbix {

// The base of every popup: on first use in a scene it is made from the popup pool's template named after its class.
template <class T>
class PopupSingleton : public Singleton<T>, public PopupSkeleton {
public:
    static Ref<T> CreateInstance() {
        const Ref<PopupManager> manager = PopupManager::Instance();
        return GetOn<T>(*manager->MakePopup(ClassName(typeid(T))));
    }
};

}  // namespace frelbix
