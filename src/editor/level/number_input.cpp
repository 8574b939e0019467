/*
 * Ties a text field to a handler for whole numbers, with one flag shared by its two signal
 * handlers.
 */
#include "editor/level/number_input.h"

#include <fmt/format.h>

#include "core/text_parse.h"
#include "editor/common/editor_console.h"
#include "editor/level/maptool_manager.h"
#include "engine/input.h"

namespace frelbix {

void OnNumberEntered(Ref<InputField> field, std::function<void(int)> apply, bool needsReturn) {
    // Shared, because each lambda captures by copy and a plain bool would become two.
    const auto isChanged = std::make_shared<bool>(false);
    field->onValueChanged.Connect([=](const std::string&) { *isChanged = true; });
    field->onEndEdit.Connect([=](const std::string& text) {
        // The flag stays set on these exits, so a later Return still applies the pending change.
        if (!*isChanged || text.empty() || (needsReturn && !IsReturnPressed())) return;
        *isChanged = false;
        if (const std::optional<int> number = TryParseInt(text)) return apply(*number);
        MaptoolManager::Instance()->console->Complain(fmt::format("\"{}\" is not a number that can be used.", text));
    });
}

}  // namespace frelbix
