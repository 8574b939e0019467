/*
 * Rows are pooled: the list grows to the longest set of entries shown so far, and surplus rows are
 * hidden rather than destroyed. An index therefore always means the same row, which the handler
 * bound to it at its making relies on.
 */
#include "editor/level/item_rows.h"

#include "editor/common/record_pictures.h"
#include "editor/level/number_input.h"
#include "engine/draw/image.h"
#include "engine/node_state.h"

namespace frelbix {

void ItemRows::Show(const std::vector<CountedItem>& entries) {
    for (std::size_t index = rows.size(); index < entries.size(); ++index) {
        rows.push_back(makeRow(index));
        OnNumberEntered(
            rows.back().input, [this, index](int number) { onNumber.Emit(index, number); }, needsReturn);
    }
    for (std::size_t index = 0; index < rows.size(); ++index) {
        SetActive(*rows[index].widget->node, index < entries.size());
        if (index >= entries.size()) continue;
        rows[index].picture->picture = KindPicture(entries[index].kind);
        rows[index].input->SetTextSilently(std::to_string(entries[index].number));
    }
    onShown.Emit(entries.size());
}

std::optional<std::size_t> ItemRows::FindIndex(Ref<Widget> widget) const {
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // Hidden rows are searched too. The input matches by its node, so any widget on that node
        // counts as part of the row.
        if (widget == rows[index].widget || widget->node == rows[index].input->node) return index;
    }
    return std::nullopt;
}

}  // namespace frelbix
