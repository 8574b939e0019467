/*
 * Parses the JSON of one effect into a tree of node recipes and a set of clips, throwing at the
 * first fault. The set is handed down through the tree, so that the keys written on any node
 * gather in one clip, "main", under that node's path. The named clips are read into the same set
 * afterwards, and only when all of them exist are the names that lead from clip to clip checked.
 */
#include "engine/animation/effect_recipe.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/animation/burst.h"
#include "engine/animation/clip.h"

namespace frelbix {
namespace {

using nlohmann::json;

constexpr char kMainClip[] = "main";

[[noreturn]] void Refuse(std::string_view what, std::string_view name) {
    throw std::invalid_argument(fmt::format("unknown {} \"{}\"", what, name));
}

// A misspelt field would otherwise just do nothing.
void CheckFields(const json& object, std::initializer_list<std::string_view> known) {
    for (const auto& [field, value] : object.items()) {
        if (std::ranges::find(known, field) == known.end()) Refuse("field", field);
    }
}

// A single number stands for both: 2 gives (2, 2), while [1, 3] gives (1, 3). Elements after the
// second are ignored here.
Vec2 Pair(const json& value) {
    return value.is_array() ? Vec2(value.at(0).get<float>(), value.at(1).get<float>()) : Vec2(value.get<float>());
}

BurstRecipe ParseBurst(const json& data) {
    CheckFields(data, {"picture", "additive", "count", "delay", "over", "loop", "trail", "life", "radius", "angle",
                       "speed", "drag", "gravity", "size", "endSize", "spin", "align", "fade"});
    BurstRecipe burst;
    // The field's present value is passed as the fallback, so whatever the data leaves out keeps
    // the default of BurstRecipe.
    const auto read = [&](const char* field, auto& value) { value = data.value(field, value); };
    const auto readRange = [&](const char* field, BurstRecipe::Range& range) {
        // Through Pair, a plain number makes a range without spread: a life of 0.5 becomes 0.5 to
        // 0.5.
        if (data.contains(field)) range = {Pair(data[field]).x, Pair(data[field]).y};
    };
    // Iterating a single text visits it once.
    for (const json& picture : data.at("picture")) burst.pictures.emplace_back(picture.get<std::string>());
    read("additive", burst.additive);
    read("count", burst.count);
    read("delay", burst.delay);
    read("over", burst.over);
    read("loop", burst.loop);
    read("trail", burst.trail);
    read("drag", burst.drag);
    read("gravity", burst.gravity);
    read("endSize", burst.endSize);
    read("align", burst.align);
    read("fade", burst.fade);
    readRange("life", burst.life);
    readRange("radius", burst.radius);
    readRange("angle", burst.angle);
    readRange("speed", burst.speed);
    readRange("size", burst.size);
    readRange("spin", burst.spin);
    // Burst divides by the count and picks one of the pictures for each particle, so neither may
    // be zero.
    if (burst.pictures.empty() || burst.count < 1) throw std::invalid_argument("a burst without particles");
    return burst;
}

std::vector<Keyframe> ParseKeys(const json& data) {
    std::vector<Keyframe> keys;
    for (const json& key : data) {
        // A key is [time, value] or [time, value, easing].
        const std::string easingName = key.size() > 2 ? key.at(2).get<std::string>() : "Linear";
        const std::optional<Easing> easing = EasingNamed(easingName);
        if (!easing) Refuse("easing", easingName);
        keys.push_back({key.at(0).get<float>(), key.at(1).get<float>(), *easing});
    }
    // The animator reads the first and last key unasked, and ValueAt searches forward in time. Two
    // keys may share a time, which makes a jump: from that time on the later one counts.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Keyframe::time)) {
        throw std::invalid_argument("a track needs keys, in time order");
    }
    return keys;
}

// All tracks of one path are added in a row, which lets Animator::Enter look up each path once.
void AddTracks(const json& data, const std::string& path, Clip& clip) {
    using enum Property;
    constexpr std::pair<std::string_view, Property> kTracks[] = {
        {"x", X},           {"y", Y},         {"scale", Scale},       {"scaleX", ScaleX},
        {"scaleY", ScaleY}, {"alpha", Alpha}, {"rotation", Rotation}, {"active", Active}};
    for (const auto& [name, keys] : data.items()) {
        // An unchanged number of tracks after the search means that the table does not know the
        // name. The refusal must come before the length is taken from the last track.
        const std::size_t before = clip.tracks.size();
        for (const auto& [known, property] : kTracks) {
            if (known == name) clip.tracks.push_back({path, property, ParseKeys(keys)});
        }
        if (clip.tracks.size() == before) Refuse("track", name);
        // The clip lasts until its latest key: tracks that end at 0.3 and 0.5 give 0.5.
        clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
    }
}

void ParseClip(const json& data, Clip& clip) {
    CheckFields(data, {"tracks", "events", "length", "loop", "next", "triggers"});
    for (const auto& [path, tracks] : data.value("tracks", std::map<std::string, json>{}))
        AddTracks(tracks, path, clip);
    for (const json& event : data.value("events", json::array())) {
        clip.events.push_back({event.at(0).get<float>(), event.at(1).get<std::string>()});
        clip.length = std::max(clip.length, clip.events.back().time);
    }
    // Read after the tracks and events, whose latest time is the fallback. A given length wins
    // even if it is shorter; a longer one holds the last pose for the rest of the clip.
    clip.length = data.value("length", clip.length);
    clip.loop = data.value("loop", clip.loop);
    clip.next = data.value("next", "");
    clip.triggers = data.value("triggers", Triggers{});
}

// Position, scale, rotation and tint stay unset unless they are given, and BuildNode then leaves
// those of the node alone.
void ParseLook(const json& data, NodeRecipe& node) {
    if (data.contains("picture")) node.picture = Picture(data["picture"].get<std::string>());
    if (data.contains("burst")) node.burst = std::make_shared<BurstRecipe>(ParseBurst(data["burst"]));
    if (data.contains("position")) {
        const json& position = data["position"];
        // The third number is optional, and a position given as a single number has a size of 1,
        // so z is 0 for it.
        node.position = Vec3(Pair(position), position.size() > 2 ? position[2].get<float>() : 0);
    }
    if (data.contains("scale")) node.scale = Pair(data["scale"]);
    if (data.contains("rotation")) node.rotation = data["rotation"].get<float>();
    if (data.contains("tint")) {
        node.tint = Color::Parse(data["tint"].get<std::string>());
        if (!node.tint) Refuse("colour", data["tint"].get<std::string>());
    }
    // Must follow the tint, since it replaces the alpha that came with the colour. Without a tint
    // it applies to white.
    if (data.contains("alpha")) node.tint = node.tint.value_or(kWhite).WithAlpha(data["alpha"].get<float>());
    node.additive = data.value("additive", false);
    node.active = data.value("active", true);
}

// Tracks find their node by name, so siblings must differ.
std::string UniqueName(std::string name, const std::vector<NodeRecipe>& siblings) {
    const bool taken = std::ranges::find(siblings, name, &NodeRecipe::name) != siblings.end();
    // Three siblings that are all called "Node" become "Node", "Node#1" and "Node#2".
    return taken ? name + '#' + std::to_string(siblings.size()) : name;
}

NodeRecipe ParseNode(const json& data, const std::string& path, ClipSet& clips);

// The name is settled before the child is parsed, because the paths of all tracks below contain
// it. The root's path is empty, so its child "a" has the path "a", and a child "b" of that has
// "a/b".
void AddChild(const json& child, const std::string& path, ClipSet& clips, NodeRecipe& parent) {
    const std::string name = UniqueName(child.value("name", "Node"), parent.children);
    parent.children.push_back(ParseNode(child, path.empty() ? name : path + '/' + name, clips));
    parent.children.back().name = name;
}

NodeRecipe ParseNode(const json& data, const std::string& path, ClipSet& clips) {
    CheckFields(data, {"name", "picture", "additive", "position", "scale", "rotation", "tint", "alpha", "active",
                       "keys", "burst", "children", "copies"});
    NodeRecipe node;
    ParseLook(data, node);
    // The first node with keys creates the clip; a tree without keys leaves the set without it.
    if (data.contains("keys")) AddTracks(data["keys"], path, clips.clips[kMainClip]);
    const auto children = data.find("children");
    if (children == data.end()) return node;
    for (const json& child : *children) {
        // A child's subtree is copied only for the copies that change it; a deep tree would be copied once a level.
        if (!child.is_object() || !child.contains("copies")) {
            AddChild(child, path, clips, node);
            continue;
        }
        for (const json& overlay : child["copies"]) {
            json copy = child;
            // Fields of the overlay replace the child's, objects are merged field by field, arrays
            // are replaced whole and a null removes a field. The child itself is not added besides
            // its copies, so an unchanged one needs an empty overlay. The copy still carries
            // `copies`, which ParseNode therefore has to accept.
            copy.merge_patch(overlay);
            AddChild(copy, path, clips, node);
        }
    }
    return node;
}

// Finds a wrong name while the effect is being parsed, rather than when a trigger or the end of a
// clip leads there. An empty name means that nothing follows.
void CheckClipNames(const ClipSet& set) {
    const auto check = [&](const std::string& name) {
        if (!name.empty() && !set.clips.contains(name)) Refuse("clip", name);
    };
    check(set.start);
    for (const auto& [trigger, target] : set.triggers) check(target);
    for (const auto& [name, clip] : set.clips) {
        check(clip.next);
        for (const auto& [trigger, target] : clip.triggers) check(target);
    }
}

}  // namespace

EffectRecipe ParseEffect(const json& effect) {
    json rootNode = effect;
    // The effect is its own root node. The fields that concern clips are taken out, since
    // ParseNode would refuse them.
    for (const char* field : {"clips", "start", "triggers", "loop", "length"}) rootNode.erase(field);

    ClipSet set;
    EffectRecipe recipe{ParseNode(rootNode, "", set)};
    // The effect's own `loop` and `length` apply to this clip alone; named clips carry theirs.
    if (const auto main = set.clips.find(kMainClip); main != set.clips.end()) {
        main->second.loop = effect.value("loop", false);
        main->second.length = effect.value("length", main->second.length);
    }
    for (const auto& [name, clip] : effect.value("clips", std::map<std::string, json>{})) {
        // A clip listed as "main" adds its tracks to those gathered from the nodes, and keeps the
        // loop set above unless it gives its own.
        ParseClip(clip, set.clips[name]);
    }
    for (auto& [name, clip] : set.clips) clip.name = name;
    // Without a start and without a main clip, nothing plays until a trigger or a call to Play.
    set.start = effect.value("start", set.clips.contains(kMainClip) ? kMainClip : "");
    set.triggers = effect.value("triggers", Triggers{});
    CheckClipNames(set);

    // With no clips the pointer stays null, and Build then adds no Animator.
    if (!set.clips.empty()) recipe.clips = std::make_shared<ClipSet>(std::move(set));
    return recipe;
}

}  // namespace frelbix
