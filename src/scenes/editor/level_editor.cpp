#include "scenes/editor/editor_kit.h"
#include "scenes/editor/editor_scene.h"

namespace frelbix {

void BuildLevelEditor() {
    EditorKit::Board(EditorKit::Canvas(), {0, 0}, 0.62f);
}

}  // namespace frelbix
