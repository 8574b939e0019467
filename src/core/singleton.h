#pragma once

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene.h"

namespace frelbix {

// The bare name of a class, such as "GameManager".
std::string ClassName(const std::type_info& type);

Ref<Node> CreateSingletonNode(const std::type_info& type);

void WarnSingletonAfterQuit(const std::type_info& type);
void ReportDuplicateSingleton();

// The base of every manager: one component of the class, found in the scene or made on first use. Managers hold no
// references to each other and ask for `Instance()` every time. A class that is made another way (a popup, say)
// hides `CreateInstance` with its own.
template <class T>
class Singleton : public Component {
public:
    Singleton() { made.emplace_back(this); }

    // None once this class's component has had the quit notice.
    static Ref<T> Instance() {
        if (instance && !static_cast<Singleton*>(instance.Get())->applicationIsQuitting) return instance;
        return FindOrCreate();
    }

    static Ref<T> CreateInstance() { return AddTo<T>(*CreateSingletonNode(typeid(T))); }

protected:
    // An override ends by calling this one.
    void OnQuit() override { applicationIsQuitting = true; }

private:
    static Ref<T> FindOrCreate() {
        if (!instance) instance = Find();
        if (!static_cast<Singleton&>(*instance).applicationIsQuitting) return instance;
        WarnSingletonAfterQuit(typeid(T));
        return nullptr;
    }

    // Every T is made as a Singleton<T>, and every one that is on a node is in the scene, so the scene is walked only
    // to choose among several.
    static Ref<T> Find() {
        std::erase_if(made, [](const Ref<Singleton>& one) { return !one; });
        const auto isPlaced = [](const Ref<Singleton>& one) { return bool(one->node); };
        const auto placed = std::ranges::count_if(made, isPlaced);
        if (placed == 0) return T::CreateInstance();
        if (placed == 1) return static_cast<T*>(std::ranges::find_if(made, isPlaced)->Get());
        const std::vector<Ref<T>> found = Scene::FindAll<T>();
        if (found.size() > 1) ReportDuplicateSingleton();
        return found.front();
    }

    static inline Ref<T> instance;
    static inline std::vector<Ref<Singleton>> made;
    bool applicationIsQuitting = false;
};

}  // namespace frelbix
