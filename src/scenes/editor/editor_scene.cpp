/*
 * Picks the editor to build from the stored setting; a kind it does not know falls through to the
 * level editor, as an empty one does.
 */
#include "scenes/editor/editor_scene.h"

#include "core/audio_manager.h"
#include "engine/scene.h"
#include "platform/platform.h"

namespace frelbix {

void BuildEditorScene() {
    AudioManager::StopAll();  // a test play's music
    const std::string kind = ThePlatform().settings.Text("editor.kind");
    if (kind == "palette") return BuildPaletteEditor();
    if (kind == "prototype") return BuildPrototypeEditor();
    BuildLevelEditor();
}

}  // namespace frelbix
