// The house style as builders, so that a screen reads as a page of code:
//
//     const auto panel = Kit::Panel(canvas, "Score", {0, 500, 400, 120})->node;
//     Kit::LocalLabel(panel, "Caption", "Hud_Score", {0, 36, 360, 30}, {24, Kit::kSoftInk});
//     Kit::RoundButton(panel, "pause", "icon/pause", {150, 0}, Kit::Hue::Orange, [] { Pause(); });
//
// Each one adds a child to `parent`, in canvas units. Later children draw over earlier ones.
#pragma once

#include <string>

#include "engine/draw/image.h"
#include "engine/widgets/button.h"
#include "scenes/kit/theme.h"

namespace frelbix::Kit {

// A rectangle by its centre, measured from the parent's position.
struct Box {
    float x = 0, y = 0, width = 0, height = 0;
};

Ref<Node> Group(Ref<Node> parent, std::string name, Box box = {});
// A group as large as the screen, at a depth of scenes/depths.h.
Ref<Node> Layer(Ref<Node> parent, std::string name, float depth = 0);
// Switches the node off and hands it back.
Ref<Node> Hidden(Ref<Node> node);

// Stretched or nine-sliced over the box.
Ref<Image> Panel(Ref<Node> parent, std::string name, Box box, Picture picture = "ui/panel");
// Fitted into a square.
Ref<Image> Icon(Ref<Node> parent, std::string name, Picture picture, Vec2 at, float size);
Ref<Image> Fill(Ref<Node> parent, std::string name, Box box, Color color);

// Text wraps and shrinks to its box. The local one shows a locale key and follows the language.
Ref<Text> Label(Ref<Node> parent, std::string name, std::string text, Box box, TextStyle style = {});
Ref<Text> LocalLabel(Ref<Node> parent, std::string name, std::string key, Box box, TextStyle style = {});

// A button's action: one operation of a component.
template <class T, class Operation, class... Args>
Callback Calls(Ref<T> target, Operation operation, Args... args) {
    return [=] { ((*target).*operation)(args...); };
}

// Buttons swell under the pointer and sink when pressed. What shows hangs below a child, the face, so that the button's
// own node is free to be tweened. They are silent, since most actions sound only when they are accepted.
Ref<Button> BareButton(Ref<Node> parent, std::string name, Box box, Callback onClick = {});
Ref<Node> FaceOf(Ref<Button> button);
// With an empty key the face is left for the caller to fill.
Ref<Button> TextButton(Ref<Node> parent, std::string name, std::string key, Box box, Hue hue, Callback onClick = {});
Ref<Button> RoundButton(Ref<Node> parent, std::string name, Picture glyph, Vec2 at, Hue hue, Callback onClick = {},
                        float size = 88);
Ref<Button> IconButton(Ref<Node> parent, std::string name, Picture picture, Vec2 at, float size, Callback onClick = {});
// Turns a page: it points left when it stands left of the middle, and right otherwise.
Ref<Button> ArrowButton(Ref<Node> parent, std::string name, Vec2 at, Callback onClick);
Ref<Button> WithClickSound(Ref<Button> button);

// A dark capsule with a coin at its left; returns the number on it. Over other widgets it must not be see-through.
Ref<Text> CoinCounter(Ref<Node> parent, std::string name, Box box, bool opaque = false);
// Slowly turning light, to go behind a reward.
Ref<Image> Rays(Ref<Node> parent, Vec2 at, float size, Color color = kGold);

// Dims the screen and keeps the pointer from the widgets behind it.
Ref<Node> Shade(Ref<Node> parent, std::string name, float depth = 0, Color color = kShade);
// A shade with a spinner, at the loading depth; it starts hidden.
Ref<Node> LoadingCover(Ref<Node> parent, std::string name);

}  // namespace frelbix::Kit
