/*
 * Turns Bullet collision objects into plain primitives in world space and tests pairs of them for
 * overlap. Place reduces spheres and capsules to a segment with a radius, and boxes to a center,
 * axes and half sizes. PrimitivesOverlap then picks the test by the two kinds.
 * TriggerTracker::Overlap asks here first and turns to Bullet's contact test only when the answer
 * is empty.
 */
#include "engine/physics/ShapeOverlap.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>
#include <glm/glm.hpp>

#include "engine/physics/BulletMath.h"

namespace engine {
namespace {

using Kind = PlacedPrimitive::Kind;

glm::mat3 Axes(const btMatrix3x3& basis) {
    return {ToGlm(basis.getColumn(0)), ToGlm(basis.getColumn(1)), ToGlm(basis.getColumn(2))};
}

// The closest distance between segments p1q1 and p2q2, squared.
float SegmentSegmentDistance2(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2) {
    // Compared with squared lengths: a segment shorter than about 1e-6 counts as a point, which
    // avoids dividing by almost zero.
    constexpr float EPS = 1e-12f;
    const glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= EPS && e <= EPS) return glm::dot(r, r);
    if (a <= EPS) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= EPS) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2), denom = a * e - b * b;
            // Parallel segments have no single closest pair, so s starts at 0 and the steps below
            // correct it.
            s = denom > EPS ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            // The best t for this s. If it falls outside the segment, t is clamped and s worked
            // out again for that end. From (0,0,0)-(2,0,0) to (1,1,0)-(1,3,0), s is 0.5 and t is
            // -0.5, clamped to 0; the squared distance is 1.
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    const glm::vec3 gap = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(gap, gap);
}

float PointBoxDistance2(const glm::vec3& local, const glm::vec3& half) {
    // Zero on every axis where the point is within the box, so a point inside has distance 0.
    const glm::vec3 outside = glm::max(glm::abs(local) - half, glm::vec3(0.0f));
    return glm::dot(outside, outside);
}

// Whether the rounded shape reaches the box. The distance from a point on the
// segment to the box is convex along the segment, so a golden-section search
// finds its least value; it stops once a point within reach turns up (the
// best value found never grows), a segment whose middle is within reach (a
// figure standing in a room's volume) needs no search, and one whose middle
// is farther from the box than half its length plus the reach (with room for
// rounding) cannot reach it.
bool RoundedTouchesBox(const PlacedPrimitive& r, const PlacedPrimitive& box) {
    const float reach2 = r.radius * r.radius;
    // The axes are orthonormal, so the transpose is the inverse and takes world offsets into the
    // box's frame.
    const glm::mat3 toLocal = glm::transpose(box.axes);
    const glm::vec3 a = toLocal * (r.from - box.center);
    const glm::vec3 b = toLocal * (r.to - box.center);
    if (a == b) return PointBoxDistance2(a, box.half) <= reach2;
    const auto at = [&](float t) { return PointBoxDistance2(a + (b - a) * t, box.half); };
    const float halfLength = 0.5f * glm::distance(a, b);
    // With half length 1 and radius 0.5 the bound is 1.5016, slightly over the exact 1.5, so
    // rounding cannot reject a touching pair.
    const float bound = (halfLength + r.radius) * 1.001f + 1e-4f;
    const float middle = at(0.5f);
    if (middle <= reach2) return true;
    if (middle > bound * bound) return false;
    constexpr float GOLDEN = 0.6180339887f;
    float lo = 0.0f, hi = 1.0f;
    float x1 = hi - GOLDEN * (hi - lo), x2 = lo + GOLDEN * (hi - lo);
    float f1 = at(x1), f2 = at(x2);
    // Each round keeps 0.618 of the interval and reuses one sample, so it costs one new distance.
    // Two zero samples end the search, as nothing can be lower.
    for (int i = 0; i < 40 && f1 + f2 > 0.0f; ++i) {
        if (std::min(f1, f2) <= reach2) return true;
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - GOLDEN * (hi - lo);
            f1 = at(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + GOLDEN * (hi - lo);
            f2 = at(x2);
        }
    }
    // The search never samples the ends themselves, where the least distance may lie.
    return std::min({f1, f2, at(0.0f), at(1.0f)}) <= reach2;
}

// Separating axes: three faces of each box and their nine edge crossings.
bool BoxesOverlap(const PlacedPrimitive& a, const PlacedPrimitive& b) {
    constexpr float EPS = 1e-6f;  // keeps near-parallel edge axes from misleading
    glm::mat3 rot, absRot;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Axis j of b seen from a's frame; all the tests below work in that frame.
            rot[i][j] = glm::dot(a.axes[i], b.axes[j]);
            absRot[i][j] = std::abs(rot[i][j]) + EPS;
        }
    const glm::vec3 d = b.center - a.center;
    const glm::vec3 t{glm::dot(d, a.axes[0]), glm::dot(d, a.axes[1]), glm::dot(d, a.axes[2])};
    for (int i = 0; i < 3; ++i) {
        const float rb = b.half[0] * absRot[i][0] + b.half[1] * absRot[i][1] + b.half[2] * absRot[i][2];
        // Strictly greater, so touching boxes overlap: with half sizes 1, aligned centers 2 apart
        // pass and 2.1 apart are separated.
        if (std::abs(t[i]) > a.half[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = a.half[0] * absRot[0][j] + a.half[1] * absRot[1][j] + a.half[2] * absRot[2][j];
        if (std::abs(t[0] * rot[0][j] + t[1] * rot[1][j] + t[2] * rot[2][j]) > ra + b.half[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = a.half[i1] * absRot[i2][j] + a.half[i2] * absRot[i1][j];
            const float rb = b.half[j1] * absRot[i][j2] + b.half[j2] * absRot[i][j1];
            // The axis is a's edge i crossed with b's edge j. It is not normalized, but both sides
            // scale with its length, so the comparison holds.
            if (std::abs(t[i2] * rot[i1][j] - t[i1] * rot[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

}  // namespace

PlacedPrimitive Place(const btCollisionObject& object) {
    PlacedPrimitive p;
    const btTransform& pose = object.getWorldTransform();
    const glm::vec3 origin = ToGlm(pose.getOrigin());
    const btCollisionShape* shape = object.getCollisionShape();
    switch (shape->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            p.kind = Kind::Rounded;
            p.from = p.to = origin;
            p.radius = static_cast<const btSphereShape*>(shape)->getRadius();
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto* capsule = static_cast<const btCapsuleShape*>(shape);
            const glm::vec3 axis = ToGlm(pose.getBasis().getColumn(capsule->getUpAxis()));
            // Excludes the round caps: half height 1 with radius 0.5 makes a capsule 3 long.
            const float half = capsule->getHalfHeight();
            p.kind = Kind::Rounded;
            p.from = origin - axis * half;
            p.to = origin + axis * half;
            p.radius = capsule->getRadius();
            break;
        }
        case BOX_SHAPE_PROXYTYPE:
            p.kind = Kind::Box;
            p.center = origin;
            p.axes = Axes(pose.getBasis());
            // Bullet keeps a box's extents with the margin taken off; this call adds it back to
            // give the full size.
            p.half = ToGlm(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin());
            break;
        // Other shapes keep Kind::Other, which makes PrimitivesOverlap return empty.
        default:
            break;
    }
    return p;
}

std::optional<bool> PrimitivesOverlap(const PlacedPrimitive& a, const PlacedPrimitive& b) {
    if (a.kind == Kind::Other || b.kind == Kind::Other) return std::nullopt;
    if (a.kind == Kind::Box && b.kind == Kind::Box) return BoxesOverlap(a, b);
    if (a.kind == Kind::Rounded && b.kind == Kind::Rounded) {
        const float reach = a.radius + b.radius;
        // Radii 0.5 and 1 reach 1.5, so a squared distance up to 2.25 counts.
        return SegmentSegmentDistance2(a.from, a.to, b.from, b.to) <= reach * reach;
    }
    // One of each kind remains here, in either order.
    const PlacedPrimitive& r = a.kind == Kind::Rounded ? a : b;
    const PlacedPrimitive& box = a.kind == Kind::Box ? a : b;
    return RoundedTouchesBox(r, box);
}

}  // namespace engine
