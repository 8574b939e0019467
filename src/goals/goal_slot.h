// One place on the goal panel: an icon with the number still to collect, or with a check mark once that is none.
#pragma once

#include <optional>

#include "core/collect_object.h"
#include "engine/ref.h"
#include "platform/picture.h"

namespace frelbix {

class Node;

class Image;
class Text;

// Swells a number that has just changed, and lets it go again.
void Punch(Ref<Node> node, float scale);

class GoalSlot {
public:
    Ref<Node> node;
    Ref<Image> icon;
    Ref<Text> text;
    Ref<Node> check;

    // None in the paper slots and the pogo slot, which are not counted by kind.
    std::optional<ObjectType> kind;

    bool IsObstacleGoal() const;
    Picture Icon() const;
    // The number on display, which trails the real count by the pieces still in the air. 0 under the check mark.
    int Shown() const { return shown; }

    // The number stands beside the icon in a wide slot, and on its lower corner in a narrow one.
    void Place(float x, float width) const;
    void Fill(Picture picture, int count);
    // Silently.
    void Show(int count);
    // With the sound of a met goal, if that is what it comes to.
    void LowerTo(int count);
    void PunchText() const;
    // The same with a tick and a punch; a slot that shows that count, or is met, stays as it is.
    void CountDownTo(int count);

private:
    int shown = 0;
};

}  // namespace frelbix
