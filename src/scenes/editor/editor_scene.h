// The three editors share one scene, on the landscape canvas.
#pragma once

namespace frelbix {

// Builds the editor that the setting "editor.kind" names: level (also when it is empty), palette or prototype.
void BuildEditorScene();

void BuildLevelEditor();
void BuildPaletteEditor();
void BuildPrototypeEditor();

}  // namespace frelbix
