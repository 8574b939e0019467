#pragma once

#include <string>

#include "core/singleton.h"

namespace frelbix {

class Image;

// A full-screen image that fades away whenever it is switched on, and can fade in again before a scene load.
class AutoFade : public Singleton<AutoFade> {
public:
    enum class FadeDirection { In, Out };

    Ref<Image> fadeOutUIImage;
    float fadeSpeed = 0.8f;  // the seconds of a full fade

    Routine Fade(FadeDirection fadeDirection);

protected:
    void OnEnable() override { StartRoutine(Fade(FadeDirection::Out)); }
};

}  // namespace frelbix
