// Samples of how to call the services. No scene carries them.
#pragma once

#include "engine/component.h"

namespace frelbix {

class Button;

class AdmobExampleMain : public Component {
public:
    Ref<Button> interstitialBtn, bannerShowBtn, bannerHideBtn, rewardBtn;

private:
    void OnFirstFrame() override;
};

class AppEventExampleMain : public Component {
private:
    void OnFirstFrame() override;
};

}  // namespace frelbix
