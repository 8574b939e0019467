// The editor's place, which outlasts the trip to the game scene and back.
#pragma once

#include <string>

#include "core/singleton.h"

namespace frelbix {

// Keeps its node alive across scene loads.
class DontMaptool : public Component {
protected:
    void OnCreate() override;
};

class SavedLevel : public Singleton<SavedLevel> {
public:
    int savedLevel = 0;     // from 0
    int savedSubLevel = 1;  // 1 is the main level
    // The hand-over has these two in a form that a row's reader does not take.
    int savedMode = 0;
    bool savedDropAtStart = true;
    // What the endpoint has of the level that was played, which the hand-over may have changed.
    std::string savedRow;

    static Ref<SavedLevel> CreateInstance();
};

}  // namespace frelbix
