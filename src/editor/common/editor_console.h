// The last three things that an editor had to say. The newest is the lowest, and the older two are dimmed.
#pragma once

#include <array>
#include <string>

#include "engine/component.h"
#include "platform/color.h"

namespace frelbix {

class Text;

class EditorConsole : public Component {
public:
    static constexpr Color kErrorColor = Color::Hex(0xff6b6b);

    std::array<Ref<Text>, 3> lines;

    void Say(std::string text, Color color = kWhite);
    void Complain(std::string text) { Say(std::move(text), kErrorColor); }
};

}  // namespace frelbix
