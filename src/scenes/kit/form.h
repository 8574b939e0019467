// Flat, compact controls for the editors and the developer tools. Their texts are plain English, not locale keys.
#pragma once

#include <vector>

#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "scenes/kit/kit.h"

namespace frelbix::Form {

using Kit::Box;

inline constexpr Color kBackdrop = Color::Hex(0x171b33);
inline constexpr Color kCard = Color::Hex(0x252b4d);
inline constexpr Color kWell = Color::Hex(0x11142a);
inline constexpr Color kControl = Color::Hex(0x414a7d);
inline constexpr Color kAccent = Color::Hex(0x2f9e54);
inline constexpr Color kText = Color::Hex(0xeef1ff);
inline constexpr Color kDimText = Color::Hex(0x9aa3d0);
inline constexpr float kTextSize = 16;

// A rounded rectangle.
Ref<Image> Card(Ref<Node> parent, std::string name, Box box, Color color = kCard);
Ref<Text> Label(Ref<Node> parent, std::string name, std::string text, Box box, Align align = Align::Left,
                Color color = kText);

Ref<Button> PushButton(Ref<Node> parent, std::string name, std::string text, Box box, Callback onClick = {},
                       Color color = kControl);
// A tick box with its text to the right.
Ref<Toggle> CheckBox(Ref<Node> parent, std::string name, std::string text, Box box);
// A button that stays lit while it is on.
Ref<Toggle> Tab(Ref<Node> parent, std::string name, std::string text, Box box);
Ref<InputField> Field(Ref<Node> parent, std::string name, Box box,
                      InputField::Content content = InputField::Content::Integer);
// The rows of the open list are named after their texts.
Ref<Dropdown> Choice(Ref<Node> parent, std::string name, std::vector<std::string> options, Box box);

// Gives a scroll view an empty content, as large as the view and pivoted at its top or left, and a thumb.
Ref<ScrollView> ScrollArea(Ref<Node> parent, std::string name, Box box, bool horizontal = false,
                           Color thumbColor = kDimText);

}  // namespace frelbix::Form
