#include "engine/animation/animator.h"

#include <cmath>

#include "engine/animation/clip.h"
#include "engine/game_time.h"
#include "engine/node.h"
#include "platform/log.h"

namespace frelbix {

Animator::Animator(std::shared_ptr<const ClipSet> clips) : clips(std::move(clips)) {}

void Animator::Play(std::string_view clipName) {
    const auto found = clips->clips.find(clipName);
    if (found == clips->clips.end()) return Log::Error("[Animator] {} has no clip \"{}\"", node->Path(), clipName);
    Enter(found->second);
}

void Animator::SetTrigger(std::string trigger) {
    if (std::ranges::find(triggers, trigger) == triggers.end()) triggers.push_back(std::move(trigger));
    Wake();
    FollowTrigger();
}

void Animator::Stop() {
    current = nullptr;
    // Emptied before the writes, since one may switch a node on whose clip starts meanwhile; the list's room is kept
    // for the next clip, as a block's animator enters one in most of its moves.
    std::vector<Binding> stopped = std::exchange(bindings, {});
    for (const Binding& binding : stopped) {
        if (binding.target) Write(binding, binding.rest);
    }
    if (bindings.empty()) {
        stopped.clear();
        bindings = std::move(stopped);
    }
}

const std::string& Animator::State() const {
    static const std::string kNone;
    return current ? current->name : kNone;
}

void Animator::OnEnable() {
    // A clip that was asked for while the node was off takes the place of the first one.
    if (!current && !clips->start.empty()) Play(clips->start);
    FollowTrigger();
}

void Animator::OnDisable() {
    triggers.clear();
    Stop();
}

void Animator::OnLateFrame() {
    if (current && !finished) Advance(Time::Delta() * speed);
    // Few animators wait for a trigger, and this runs for every one in every frame.
    if (!triggers.empty()) FollowTrigger();
    // Most animators have played their clip to its end, and wait for another or for a trigger.
    if ((!current || finished) && triggers.empty()) Rest(kLateFrame);
}

void Animator::Enter(const Clip& clip) {
    Stop();
    bindings.reserve(clip.tracks.size());
    // A node's tracks come one after another, and nothing that binds them changes the tree: each path is looked up
    // once.
    const std::string* foundPath = nullptr;
    Ref<Node> target;
    for (const Track& track : clip.tracks) {
        if (!foundPath || *foundPath != track.path) target = track.path.empty() ? node : node->Find(track.path);
        foundPath = &track.path;
        if (target) {
            Bind(track, target);
        } else {
            Log::Error("[Animator] {} has no child \"{}\" for its clip \"{}\"", node->Path(), track.path, clip.name);
        }
    }
    current = &clip;
    playhead = 0;
    finished = false;
    Wake();
    Pose();
}

void Animator::Bind(const Track& track, Ref<Node> target) {
    Binding& binding = bindings.emplace_back(track.keys, target, track.Fields(*target));
    binding.lastTime = track.keys.back().time;
    binding.lastValue = track.keys.back().value;
    for (std::size_t axis = 0; axis < binding.rest.size(); ++axis) {
        binding.rest[axis] = binding.fields[axis] ? *binding.fields[axis] : float(target->IsActive());
    }
}

void Animator::Write(const Binding& binding, std::array<float, 2> values) {
    if (!binding.fields[0]) return binding.target->SetActive(values[0] != 0);
    *binding.fields[0] = values[0];
    if (binding.fields[1]) *binding.fields[1] = values[1];
}

void Animator::FollowTrigger() {
    for (auto trigger = triggers.begin(); trigger != triggers.end(); ++trigger) {
        for (const Triggers* known : {current ? &current->triggers : nullptr, &clips->triggers}) {
            if (!known || !known->contains(*trigger)) continue;
            const std::string& clipName = known->at(*trigger);
            triggers.erase(trigger);
            return Play(clipName);
        }
    }
}

void Animator::Advance(float seconds) {
    const Clip& clip = *current;
    const float from = std::exchange(playhead, playhead + seconds);
    const float to = playhead;
    const bool reachedEnd = to >= clip.length;
    if (reachedEnd) playhead = clip.loop && clip.length > 0 ? std::fmod(to, clip.length) : clip.length;
    finished = reachedEnd && !clip.loop;
    Pose();

    for (const ClipEvent& event : clip.events) {
        const bool passed = event.time >= from && (event.time < to || reachedEnd);
        const bool passedAfterWrap = reachedEnd && clip.loop && event.time < playhead;
        if (passed || passedAfterWrap) onEvent.Emit(event.name);
    }
    // A handler may have started another clip.
    if (!finished || current != &clip) return;
    if (!clip.next.empty()) Play(clip.next);
    onFinished.Emit(clip.name);
}

void Animator::Pose() {
    // By index: a track that switches this very node off empties the list.
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        Binding& binding = bindings[i];
        Node* const target = binding.target.Get();
        if (!target) continue;
        float* const field = binding.fields[0];
        const float value =
            playhead >= binding.lastTime ? binding.lastValue : ValueAt(binding.keys, !field, playhead, binding.nextKey);
        if (field) {
            *field = value;
            if (binding.fields[1]) *binding.fields[1] = value;
        } else if (target->IsActive() != (value != 0)) {
            // A switch holds its key for many frames, and setting it to what it is already changes nothing.
            target->SetActive(value != 0);
        }
    }
}

}  // namespace frelbix
