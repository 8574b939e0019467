#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/event_signal.h"

namespace frelbix {

struct Clip;
struct ClipSet;
struct Keyframe;
struct Track;

// Plays one clip at a time on its node's tree. The clips are also the states of a small machine: a clip may name the
// one that follows it, and the clips that triggers lead to. Switching the node on starts over with the first clip.
// Made by Effects::Build.
class Animator final : public Component {
public:
    explicit Animator(std::shared_ptr<const ClipSet> clips);

    float speed = 1;
    // A clip's event marks, as the playhead passes them.
    Signal<const std::string&> onEvent;
    // A clip that does not loop has reached its end.
    Signal<const std::string&> onFinished;

    // From its start. What the previous clip had moved goes back to rest. An unknown name is logged as an error.
    void Play(std::string_view clipName);
    // Waits until a clip that knows the trigger is playing, and then switches.
    void SetTrigger(std::string trigger);
    // Puts everything back to rest and plays nothing.
    void Stop();

    // The name of the current clip; empty when there is none.
    const std::string& State() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    struct Binding {
        // The track's keys, kept here rather than behind the track, since every frame reads them.
        std::span<const Keyframe> keys;
        Ref<Node> target;
        // Where the track writes, found once for the many frames of a clip; none where it switches the node.
        std::array<float*, 2> fields;
        // What those held before the clip, or the switch.
        std::array<float, 2> rest;
        std::size_t nextKey = 0;
        // The last key, whose value the track holds from its time on: most tracks end before their clip does, and
        // their keys need not be read again for the frames that are left.
        float lastTime = 0;
        float lastValue = 0;
    };

    void Bind(const Track& track, Ref<Node> target);
    static void Write(const Binding& binding, std::array<float, 2> values);

    void Enter(const Clip& clip);
    void FollowTrigger();
    void Advance(float seconds);
    void Pose();

    std::shared_ptr<const ClipSet> clips;
    const Clip* current = nullptr;
    std::vector<Binding> bindings;
    std::vector<std::string> triggers;
    float playhead = 0;
    bool finished = false;
};

}  // namespace frelbix
