/*
 * Builds the buttons of the kit in two parts: an outer node of fixed size that takes the pointer,
 * and a child face that carries the pictures and scales when pressed. BareButton makes both parts,
 * and the other builders dress the face. Since the outer node keeps its size, a press near the
 * edge does not shrink the button away from under the pointer.
 */
#include <algorithm>

#include "core/audio_manager.h"
#include "engine/game_time.h"
#include "engine/node.h"
#include "scenes/kit/kit.h"

namespace frelbix::Kit {
namespace {

// FaceOf finds the face by this name, so BareButton has to use the same one.
constexpr char kFace[] = "Face";

// Scales a button's face with the pointer. It runs on real time, so that it feels the same while the game is sped up.
class PressMotion : public Component {
public:
    explicit PressMotion(Ref<Button> button) {
        // Entering and leaving keep isPressed as it is, so a pointer that slides off while held
        // and then comes back finds the button pressed again.
        button->onPointerEnter.Connect([this](const PointerEvent&) { Show(true, isPressed); });
        button->onPointerExit.Connect([this](const PointerEvent&) { Show(false, isPressed); });
        button->onPointerDown.Connect(
            [this](const PointerEvent& e) { Show(isHovered, e.button == PointerButton::Left); });
        button->onPointerUp.Connect([this](const PointerEvent&) { Show(isHovered, false); });
    }

protected:
    // A button can be hidden while the pointer is on it. Resetting here lets it come back at full
    // size instead of partly pressed.
    void OnDisable() override {
        isHovered = isPressed = false;
        node->localScale = Vec2(1);
    }

    void OnFrame() override {
        const float goal = !isHovered ? 1 : isPressed ? kPressedScale : kHoveredScale;
        const float reach = kScalePerSecond * Time::RealDelta();
        // Limits each frame's change to reach. At 60 frames a second that is about 0.027, so a
        // press from 1.03 towards 0.93 goes to about 1.003 first and arrives on the fourth frame.
        // Once the goal is within reach, clamp returns the goal itself, which makes the exact
        // comparison below work.
        node->localScale = Vec2(std::clamp(goal, node->localScale.x - reach, node->localScale.x + reach));
        // Nearly every button stands at its size; the pointer sets the next one going.
        if (node->localScale.x == goal) Rest(kFrame);
    }

private:
    void Show(bool hovered, bool pressed) {
        isHovered = hovered;
        isPressed = pressed;
        // Starts the frames again after OnFrame has put them to rest; without it the new goal
        // would not be reached.
        Wake();
    }

    static constexpr float kHoveredScale = 1.03f;
    static constexpr float kPressedScale = 0.93f;
    static constexpr float kScalePerSecond = 1.6f;

    bool isHovered = false;
    bool isPressed = false;
};

}  // namespace

Ref<Button> BareButton(Ref<Node> parent, std::string name, Box box, Callback onClick) {
    const Ref<Button> button = Group(parent, std::move(name), box)->Add<Button>();
    if (onClick) button->onClick.Connect(std::move(onClick));
    Group(button->node, kFace, {0, 0, box.width, box.height})->Add<PressMotion>(button);
    return button;
}

Ref<Node> FaceOf(Ref<Button> button) {
    return button->node->Find(kFace);
}

// An empty key leaves the face without a label, for callers that lay out their own. Otherwise the
// text size follows the height: a button 76 high gets 30.4.
Ref<Button> TextButton(Ref<Node> parent, std::string name, std::string key, Box box, Hue hue, Callback onClick) {
    const Ref<Button> button = BareButton(parent, std::move(name), box, std::move(onClick));
    FaceOf(button)->Add<Image>(InHue("ui/button", hue));
    if (key.empty()) return button;
    LocalLabel(FaceOf(button), "Label", std::move(key), {0, 4, box.width - 44, box.height - 26},
               Outlined(box.height * 0.4f, DarkTone(hue)));
    return button;
}

Ref<Button> RoundButton(Ref<Node> parent, std::string name, Picture glyph, Vec2 at, Hue hue, Callback onClick,
                        float size) {
    const Picture disc = InHue("ui/button_round", hue);
    const Ref<Button> button = IconButton(parent, std::move(name), disc, at, size, std::move(onClick));
    Icon(FaceOf(button), "Glyph", glyph, {0, size * 0.025f}, size * 0.56f);
    return button;
}

Ref<Button> IconButton(Ref<Node> parent, std::string name, Picture picture, Vec2 at, float size, Callback onClick) {
    const Ref<Button> button = BareButton(parent, std::move(name), {at.x, at.y, size, size}, std::move(onClick));
    FaceOf(button)->Add<Image>(picture)->keepAspect = true;
    return button;
}

Ref<Button> ArrowButton(Ref<Node> parent, std::string name, Vec2 at, Callback onClick) {
    const Ref<Button> button =
        RoundButton(parent, std::move(name), "icon/chevron_down", at, Hue::Blue, std::move(onClick), 76);
    // Turns the downward chevron outwards: left for a button left of the middle, right for the
    // others, x = 0 included. It relies on the name RoundButton gives its glyph.
    FaceOf(button)->Find("Glyph")->rotation = at.x < 0 ? -90 : 90;
    return button;
}

Ref<Button> WithClickSound(Ref<Button> button) {
    button->onClick.Connect([] { AudioManager::PlayEffect(SoundCommon::BUTTON_CLICK); });
    return button;
}

}  // namespace frelbix::Kit
