/*
 * Scrolls messages by copying each line from the one below, topmost first, so that none is
 * overwritten before it is read.
 */
#include "editor/common/editor_console.h"

#include "engine/draw/text.h"

namespace frelbix {

void EditorConsole::Say(std::string text, Color color) {
    constexpr float kOlderAlpha = 0.5f;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        lines[i]->text = lines[i + 1]->text;
        lines[i]->color = lines[i + 1]->color.WithAlpha(kOlderAlpha);
    }
    lines.back()->text = std::move(text);
    lines.back()->color = color;
}

}  // namespace frelbix
