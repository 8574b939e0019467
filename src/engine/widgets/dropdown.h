#pragma once

#include "engine/widgets/widget.h"

namespace frelbix {

class Text;

// One choice out of a list, which opens on a click.
class Dropdown : public Widget {
public:
    Dropdown();

    Ref<Text> caption;
    // Builds the open list on the canvas that it is given; the list calls Choose or CloseList.
    std::function<void(Ref<Node>)> buildList;
    Signal<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    // Silent; the value stays as far as the new list allows.
    void SetOptions(std::vector<std::string> newOptions);
    void AddOption(std::string option);

    int Value() const { return value; }
    // Keeps the index inside the list, and fires the change event only when it differs.
    void SetValue(int index);
    void SetValueSilently(int index);

    void Choose(int index);
    void CloseList();
    bool IsOpen() const { return bool(list); }

    std::string_view Kind() const override { return "dropdown"; }

protected:
    void OnDisable() override { CloseList(); }

private:
    void OpenList();

    std::vector<std::string> options;
    int value = 0;
    Ref<Node> list;
};

}  // namespace frelbix
