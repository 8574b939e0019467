// The plain value types that the engine and the platform exchange.
#pragma once

#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace frelbix {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}

// A zero vector stays zero, where a plain division would give NaN.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 0 ? v / length : Vec2(0);
}

// An upright rectangle; y grows upwards.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Centered(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

// Scale, then rotation, then translation. There is no shear: scales combine per axis.
struct Placement {
    Vec2 position{0};
    Vec2 scale{1};
    float rotation = 0;  // degrees, counter-clockwise

    Vec2 Apply(Vec2 local) const;
    Vec2 Invert(Vec2 outer) const;
    Placement Then(const Placement& child) const;
    Rect Bounds(const Rect& local) const;

    bool operator==(const Placement&) const = default;
};

// By that many degrees, counter-clockwise.
Vec2 Turned(Vec2 v, float degrees);

// These two are inline: every walk over the scene and every look up a node's parents composes placements, and most
// turn nothing.
inline Vec2 Placement::Apply(Vec2 local) const {
    const Vec2 scaled = local * scale;
    return position + (rotation == 0 ? scaled : Turned(scaled, rotation));
}

inline Placement Placement::Then(const Placement& child) const {
    const bool mirrored = scale.x * scale.y < 0;
    return {Apply(child.position), scale * child.scale, rotation + (mirrored ? -child.rotation : child.rotation)};
}

}  // namespace frelbix
