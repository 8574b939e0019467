/*
 * Holds a list of options and the index of the chosen one, and keeps the caption in step with
 * both. Index changes go through SetValueSilently, which clamps; SetValue adds the change event.
 */
#include "engine/widgets/dropdown.h"

#include <algorithm>

#include "engine/draw/text.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace frelbix {

Dropdown::Dropdown() {
    onPointerClick.Connect([this](const PointerEvent& event) {
        if (event.button == PointerButton::Left) OpenList();
    });
}

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    options = std::move(newOptions);
    CloseList();
    SetValueSilently(value);
}

void Dropdown::AddOption(std::string option) {
    options.push_back(std::move(option));
    SetValueSilently(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueSilently(index);
    if (value != before) onValueChanged.Emit(value);
}

void Dropdown::SetValueSilently(int index) {
    // With three options an index of 5 becomes 2 and -1 becomes 0.
    value = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    if (caption) caption->text = options.empty() ? "" : options[static_cast<std::size_t>(value)];
}

void Dropdown::Choose(int index) {
    // Closed first, so that a listener to the change finds no open list.
    CloseList();
    SetValue(index);
}

void Dropdown::CloseList() {
    if (!list) return;
    list->SetActive(false);
    // `list` is emptied before Destroy is called, so a CloseList from there finds nothing to do.
    std::exchange(list, nullptr)->Destroy();
}

void Dropdown::OpenList() {
    if (list || options.empty() || !buildList) return;
    // On a canvas of its own, so that no scroll view around the drop-down clips it.
    list = CreateCanvas(node->name + " list");
    Assemble([this] { buildList(list); });
}

}  // namespace frelbix
