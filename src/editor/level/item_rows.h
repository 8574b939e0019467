// A list of pictures, each with an input for its number: the goals, or the entries of a drop line.
#pragma once

#include <functional>
#include <optional>

#include "editor/level/level_model.h"
#include "engine/widgets/input_field.h"

namespace frelbix {

class Image;

class ItemRows : public Component {
public:
    struct Row {
        Ref<Widget> widget;
        Ref<Image> picture;
        Ref<InputField> input;  // a child of the widget
    };

    // Rows are made when first needed, and kept.
    std::function<Row(std::size_t index)> makeRow;
    bool needsReturn = false;
    Signal<std::size_t, int> onNumber;  // with the row's index
    Signal<std::size_t> onShown;        // with the number of rows

    void Show(const std::vector<CountedItem>& entries);
    // The row that a widget is part of.
    std::optional<std::size_t> FindIndex(Ref<Widget> widget) const;

private:
    std::vector<Row> rows;
};

}  // namespace frelbix
