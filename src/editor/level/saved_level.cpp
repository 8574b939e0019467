/*
 * Makes the SavedLevel singleton and adds DontMaptool to its node, so that it survives scene
 * loads.
 */
#include "editor/level/saved_level.h"

#include "engine/node.h"

namespace frelbix {

void DontMaptool::OnCreate() {
    node->SurviveSceneLoads();
}

Ref<SavedLevel> SavedLevel::CreateInstance() {
    const Ref<SavedLevel> saved = Singleton::CreateInstance();
    saved->node->Add<DontMaptool>();
    return saved;
}

}  // namespace frelbix
