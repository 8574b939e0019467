// Small components that adjust the node they sit on.
#pragma once

#include <functional>
#include <string>

#include "engine/component.h"

namespace frelbix {

// Gives a canvas the native width, and the height that the screen's shape leaves for it.
class CanvasNativeSizer : public Component {
public:
    explicit CanvasNativeSizer(float nativeWidth) : nativeWidth(nativeWidth) {}

protected:
    void OnFirstFrame() override;

private:
    float nativeWidth;
};

// Holds a node at one place in the draw order, whatever its parents do. A higher order is further in front.
class SortingOrderOverrider : public Component {
public:
    Ref<Node> targetRenderer;
    // Empty switches the override off. There is one draw order, so the name decides nothing else.
    std::string layerName;
    int orderInLayer = 0;

protected:
    void OnFrame() override;
};

// Turns its node for as long as it is switched on.
class SimpleSpin : public Component {
public:
    explicit SimpleSpin(float speed = 5) : speed(speed) {}

    float speed;  // degrees a second, counter-clockwise

protected:
    void OnFrame() override;
};

// Passes the event marks of its node's animator on: a whole number as that, and any other text as a sound.
class AnimEvtHandler : public Component {
public:
    std::function<void(const std::string&)> OnPlaySoundEvent;
    std::function<void(int)> OnAnimEvtInt;

    void PlaySound(const std::string& param) const;
    void AnimEvtInt(int param) const;

protected:
    void OnCreate() override;
};

}  // namespace frelbix
