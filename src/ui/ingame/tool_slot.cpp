#include "ui/ingame/tool_slot.h"

#include <charconv>
#include <string>
#include <string_view>

#include "engine/draw/text.h"
#include "engine/node_state.h"

namespace frelbix {

void ShowStocks(const PerTool<ToolSlot>& slots) {
    // The slots are in the order of kTools. The tool bar shows them in every frame, and a count seldom changes.
    for (std::size_t index = 0; index < kTools.size(); ++index) {
        const ToolSlot& slot = slots[index];
        const int stock = Tools::Stock(kTools[index]);
        SetActive(*slot.countObject, stock > 0);
        SetActive(*slot.addObject, stock <= 0);
        std::array<char, 12> digits;
        const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), stock).ptr;
        const std::string_view count(digits.data(), end);
        if (slot.countText->text != count) slot.countText->text = count;
    }
}

}  // namespace frelbix
