// Control+S or Command+S saves the palette editor's level. Presses in quick succession make one save.
#pragma once

#include "core/singleton.h"

namespace frelbix {

class HotKeyManager : public Singleton<HotKeyManager> {
protected:
    void OnFrame() override;

private:
    Routine SaveAfterLastPress();
};

}  // namespace frelbix
