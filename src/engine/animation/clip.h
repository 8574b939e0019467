// Key-frame animation as data; assets/effects/README.md describes the files that it is read from.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/easing.h"

namespace frelbix {

class Node;

// `Scale` moves both axes with one set of keys, which posing then looks up once for the two.
enum class Property { X, Y, ScaleX, ScaleY, Scale, Rotation, Alpha, Active };

struct Keyframe {
    float time;
    float value;
    Easing easing;  // of the stretch that leads up to this key
};

// The value of a list of keys at `time`; one that switches (`stepped`) holds each key's value until the next.
// `hint` is the index of the key after the time of the last call, and is kept up: a playhead mostly moves on by a
// frame, so the search starts where the last one ended. Inline, since an animator asks it for every track in every
// frame, and the call cost nearly as much as the search.
float ValueAt(std::span<const Keyframe> keys, bool stepped, float time, std::size_t& hint);

// Its keys are read with ValueAt, stepped for `Active`.
struct Track {
    // The numbers that the track writes on that node, which live as long as the node: the second only for `Scale`,
    // and neither for `Active`, which switches the node.
    std::array<float*, 2> Fields(Node& node) const;

    std::string path;
    Property property;
    std::vector<Keyframe> keys;  // never empty, in time order
};

struct ClipEvent {
    float time;
    std::string name;
};

// From a trigger's name to the clip that it leads to.
using Triggers = std::map<std::string, std::string>;

struct Clip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::string next;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
    Triggers triggers;
};

struct ClipSet {
    std::map<std::string, Clip, std::less<>> clips;
    std::string start;
    Triggers triggers;
};

inline float ValueAt(std::span<const Keyframe> keys, bool stepped, float time, std::size_t& hint) {
    // The first key later than `time`; all before `hint` were not, unless the playhead went back.
    if (hint > 0 && time < keys[hint - 1].time) hint = 0;
    while (hint < keys.size() && !(time < keys[hint].time)) ++hint;
    if (hint == 0) return keys.front().value;
    const Keyframe& before = keys[hint - 1];
    if (hint == keys.size() || stepped) return before.value;
    const Keyframe& after = keys[hint];
    // Most stretches are linear, and the share of the stretch that has passed is then already in [0, 1].
    const float passed = (time - before.time) / (after.time - before.time);
    const float progress = after.easing == Linear ? passed : Eased(after.easing, passed);
    return before.value + (after.value - before.value) * progress;
}

}  // namespace frelbix
