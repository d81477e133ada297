/*
 * The engine's own yes-or-no overlap test for boxes, spheres and capsules is checked in two ways.
 * A table of hand-placed pairs pins down touching, corner and edge cases whose answer follows from
 * simple geometry. Then thousands of random pairs are compared with the sign of the distance that
 * Bullet's GJK/EPA solver reports. The overlap test returns an optional: a value for the pairs it
 * handles, and none for shapes it leaves to Bullet.
 */
#include <memory>
#include <random>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include "engine/physics/ShapeOverlap.h"

using namespace engine;

namespace {

// The random test casts 0, 1 and 2 to this enum, so the kinds must stay three consecutive values
// starting at zero.
enum class Kind { Box, Sphere, Capsule };

// The collision object keeps only a raw pointer to its shape, so both are held together here.
// Members are destroyed in reverse order, which means the object goes before the shape it points
// to.
struct Placed {
    std::unique_ptr<btConvexShape> shape;
    btCollisionObject object;

    // What size means depends on the kind: a box uses all three numbers, a sphere only x, a
    // capsule x and y.
    Placed(Kind kind, btVector3 size, btVector3 at, btQuaternion turn = btQuaternion::getIdentity()) {
        switch (kind) {
            case Kind::Box: shape = std::make_unique<btBoxShape>(size); break;  // half extents
            case Kind::Sphere: shape = std::make_unique<btSphereShape>(size.x()); break;
            case Kind::Capsule: shape = std::make_unique<btCapsuleShape>(size.x(), size.y()); break;
        }
        object.setCollisionShape(shape.get());
        object.setWorldTransform(btTransform(turn, at));
    }
};

// The table fills this by position, so the order of the fields is part of every row.
struct Case {
    const char* name;
    Kind a;
    btVector3 sizeA, atA;
    btQuaternion turnA;
    Kind b;
    btVector3 sizeB, atB;
    btQuaternion turnB;
    bool overlap;
};

const btQuaternion NONE = btQuaternion::getIdentity();
const btQuaternion YAW45(btVector3(0, 1, 0), SIMD_PI / 4);
// A quarter turn about z lays a capsule, which stands along y, down along the x axis.
const btQuaternion ROLL90(btVector3(0, 0, 1), SIMD_HALF_PI);

class ShapeOverlapCases : public ::testing::TestWithParam<Case> {};

TEST_P(ShapeOverlapCases, MatchesTheGeometry) {
    // Touching counts as overlap: radii 1 and 0.5 meet at 1.5 but not at 1.51. For the box turned
    // by 45 degrees, a sphere at (1.1, 1.1) is 1.1 * 1.414 = 1.556 from the centre along the face
    // normal, 0.556 off the face and beyond its radius of 0.2. At (0.8, 0.8) the gap is only
    // 0.131, so it overlaps. The lying capsule passes 0.2 above the box's top, so a radius of 0.3
    // reaches it and 0.15 does not.
    const Case& c = GetParam();
    Placed a(c.a, c.sizeA, c.atA, c.turnA), b(c.b, c.sizeB, c.atB, c.turnB);
    // Comparing with an optional that holds a value makes an empty result fail too, even where the
    // expected answer is false. The second check swaps the arguments, since the answer must not
    // depend on which shape comes first.
    ASSERT_EQ(PrimitivesOverlap(Place(a.object), Place(b.object)), std::optional<bool>(c.overlap)) << c.name;
    ASSERT_EQ(PrimitivesOverlap(Place(b.object), Place(a.object)), std::optional<bool>(c.overlap))
        << c.name << " swapped";
}

// Sizes: box half extents; sphere radius in x; capsule radius in x and the
// straight part's length in y (standing along y).
INSTANTIATE_TEST_SUITE_P(
    Pairs, ShapeOverlapCases,
    ::testing::Values(
        Case{"spheres touching", Kind::Sphere, {1, 0, 0}, {0, 0, 0}, NONE, Kind::Sphere, {0.5f, 0, 0}, {1.5f, 0, 0}, NONE, true},
        Case{"spheres apart", Kind::Sphere, {1, 0, 0}, {0, 0, 0}, NONE, Kind::Sphere, {0.5f, 0, 0}, {1.51f, 0, 0}, NONE, false},
        // Inside the turned box's bounding box but off its cut corner.
        Case{"sphere off a turned box's corner", Kind::Box, {1, 1, 1}, {0, 0, 0}, YAW45, Kind::Sphere, {0.2f, 0, 0}, {1.1f, 0, 1.1f}, NONE, false},
        Case{"sphere on a turned box's face", Kind::Box, {1, 1, 1}, {0, 0, 0}, YAW45, Kind::Sphere, {0.2f, 0, 0}, {0.8f, 0, 0.8f}, NONE, true},
        Case{"sphere inside a box", Kind::Box, {3, 3, 3}, {0, 0, 0}, NONE, Kind::Sphere, {0.1f, 0, 0}, {1, 1, 1}, NONE, true},
        Case{"capsule end reaching a box", Kind::Box, {1, 1, 1}, {0, 0, 0}, NONE, Kind::Capsule, {0.5f, 2, 0}, {0, 2.4f, 0}, NONE, true},
        Case{"capsule end short of a box", Kind::Box, {1, 1, 1}, {0, 0, 0}, NONE, Kind::Capsule, {0.5f, 2, 0}, {0, 2.6f, 0}, NONE, false},
        Case{"capsule lying over a box's edge", Kind::Box, {1, 1, 1}, {0, 0, 0}, NONE, Kind::Capsule, {0.3f, 4, 0}, {1.2f, 1.2f, 0}, ROLL90, true},
        Case{"capsule lying past a box's edge", Kind::Box, {1, 1, 1}, {0, 0, 0}, NONE, Kind::Capsule, {0.15f, 4, 0}, {1.2f, 1.2f, 0}, ROLL90, false},
        Case{"capsule through a box", Kind::Box, {0.2f, 0.2f, 0.2f}, {0, 0, 0}, NONE, Kind::Capsule, {0.1f, 10, 0}, {0, 0, 0}, NONE, true},
        Case{"crossed capsules close", Kind::Capsule, {0.3f, 4, 0}, {0, 0, 0}, NONE, Kind::Capsule, {0.3f, 4, 0}, {0, 0, 0.55f}, ROLL90, true},
        Case{"crossed capsules apart", Kind::Capsule, {0.3f, 4, 0}, {0, 0, 0}, NONE, Kind::Capsule, {0.3f, 4, 0}, {0, 0, 0.65f}, ROLL90, false},
        Case{"parallel capsules", Kind::Capsule, {0.5f, 2, 0}, {0, 0, 0}, NONE, Kind::Capsule, {0.5f, 2, 0}, {0.99f, 1, 0}, NONE, true},
        Case{"boxes face to face", Kind::Box, {1, 1, 1}, {0, 0, 0}, NONE, Kind::Box, {1, 1, 1}, {2, 0, 0}, NONE, true},
        Case{"boxes apart", Kind::Box, {1, 1, 1}, {0, 0, 0}, NONE, Kind::Box, {1, 1, 1}, {2.01f, 0, 0}, NONE, false},
        // Only the turned box's corner points at the other: face axes of the
        // plain box do not part them, the turned box's face axes do.
        Case{"turned box clear of a corner", Kind::Box, {1, 1, 1}, {0, 0, 0}, NONE, Kind::Box, {1, 1, 1}, {2.3f, 0, 2.3f}, YAW45, false},
        Case{"turned box into a corner", Kind::Box, {1, 1, 1}, {0, 0, 0}, NONE, Kind::Box, {1, 1, 1}, {1.6f, 0, 1.6f}, YAW45, true}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "spheres
        // apart" becomes "spheres_apart". Names must still differ from each other after this
        // replacement.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(ShapeOverlap, OtherShapesAreLeftToBullet) {
    // Declared before the object that points to it, so the shape outlives that object.
    btCylinderShape cylinder({1, 1, 1});
    btCollisionObject a;
    a.setCollisionShape(&cylinder);
    Placed sphere(Kind::Sphere, {1, 0, 0}, {0, 0, 0});
    // An empty result means "not decided here", which a caller must keep apart from a definite no.
    EXPECT_FALSE(PrimitivesOverlap(Place(a), Place(sphere.object)).has_value());
}

// Random pairs of every kind, turned every way, against Bullet's own signed
// distance. Bullet measures between the shapes' cores and rounds boxes by
// their margin, so pairs within a few margins of touching are skipped.
TEST(ShapeOverlap, AgreesWithBulletsConvexSolver) {
    // The fixed seed brings up the same pairs on every run of a build, so the pair number in a
    // failure message can be reproduced.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f), spread(-2.0f, 2.0f), angle(0.0f, SIMD_2_PI);
    const auto randomShape = [&](Kind kind) {
        // The added 0.1 keeps every size above zero: x and z run from 0.1 to 1.1, and y from 0.1
        // to 2.1.
        const btVector3 size(0.1f + unit(rng), 0.1f + 2.0f * unit(rng), 0.1f + unit(rng));
        const btQuaternion turn(btVector3(spread(rng), spread(rng), spread(rng)).normalized(), angle(rng));
        return std::make_unique<Placed>(kind, size, btVector3(spread(rng), spread(rng), spread(rng)), turn);
    };
    int compared = 0, overlapping = 0;
    for (int i = 0; i < 3000; ++i) {
        // The two indices run through all nine ordered combinations of kinds every nine rounds. At
        // i = 5, for example, a is a capsule (5 % 3 = 2) and b a sphere (5 / 3 = 1).
        const auto a = randomShape(static_cast<Kind>(i % 3));
        const auto b = randomShape(static_cast<Kind>((i / 3) % 3));
        btGjkEpaSolver2::sResults results;
        ASSERT_TRUE(btGjkEpaSolver2::SignedDistance(a->shape.get(), a->object.getWorldTransform(),
                                                    b->shape.get(), b->object.getWorldTransform(),
                                                    btVector3(1, 0, 0), results));
        btScalar distance = results.distance;
        // A positive distance is the one between the cores, so both margins come off to get the
        // gap between the surfaces. For spheres the margin is the whole radius: centres 1 apart
        // with radii 0.5 and 0.3 give 1 - 0.8 = 0.2. A negative distance means the cores already
        // overlap, and margins cannot change that sign.
        if (distance > 0) distance -= a->shape->getMargin() + b->shape->getMargin();
        if (std::abs(distance) < 0.03f) continue;
        ++compared;
        overlapping += distance < 0;
        ASSERT_EQ(PrimitivesOverlap(Place(a->object), Place(b->object)), std::optional<bool>(distance < 0))
            << "pair " << i << " kinds " << i % 3 << "," << (i / 3) % 3 << " distance " << distance;
    }
    // These bounds guard the test itself: at most 199 of the 3000 pairs may be skipped, and both
    // answers must turn up more than 300 times, so neither outcome goes nearly untested.
    EXPECT_GT(compared, 2800);
    EXPECT_GT(overlapping, 300);
    EXPECT_LT(overlapping, compared - 300);
}

}  // namespace
