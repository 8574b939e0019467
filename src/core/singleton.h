#pragma once

#include <string>
#include <typeinfo>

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
        if (!instance) {
            const std::vector<Ref<T>> found = Scene::FindAll<T>();
            if (found.size() > 1) ReportDuplicateSingleton();
            instance = found.empty() ? T::CreateInstance() : found.front();
        }
        if (!static_cast<Singleton&>(*instance).applicationIsQuitting) return instance;
        WarnSingletonAfterQuit(typeid(T));
        return nullptr;
    }

    static inline Ref<T> instance;
    bool applicationIsQuitting = false;
};

}  // namespace frelbix
