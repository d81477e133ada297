/*
 * Checks the angle convention of Transform and how poses pass down a hierarchy: composing,
 * reparenting, refreshing after a change above, the world version and LookAt. The pose tests write
 * through a parent and read through its child, so a change that fails to arrive shows up as a
 * wrong number. Expected vectors are worked out by hand from small poses and compared per axis
 * within a tolerance.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct EulerCase {
    glm::vec3 euler;
    glm::vec3 forward;
};

class EulerTest : public ::testing::TestWithParam<EulerCase> {};

// Rotating +z gives the forward direction, which roll about z cannot change: {10, 200, 30} gives x
// = cos 10 * sin 200 = -0.3368. The way back is held to 0.01 degrees and must return yaw 200, not
// -160.
TEST_P(EulerTest, ComposesRollThenPitchThenYawAndRoundTrips) {
    const auto& c = GetParam();
    const glm::quat q = Transform::FromEuler(c.euler);
    ExpectNear(q * glm::vec3(0, 0, 1), c.forward);
    ExpectNear(Transform::ToEuler(q), c.euler, 1e-2f);
}

// At pitch 90, yaw and roll turn about the same axis, so many angle triples fit; ToEuler must pick
// the one with both at zero.
INSTANTIATE_TEST_SUITE_P(Cases, EulerTest,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 1}},
                                           EulerCase{{0, 90, 0}, {1, 0, 0}},     // yaw turns +z to +x
                                           EulerCase{{90, 0, 0}, {0, -1, 0}},    // pitch down
                                           EulerCase{{60, 0, 0}, {0, -0.8660254f, 0.5f}},
                                           EulerCase{{30, 45, 0}, {0.6123724f, -0.5f, 0.6123724f}},
                                           EulerCase{{10, 200, 30}, {-0.3368241f, -0.1736482f, -0.9254166f}}));

TEST(EulerOrder, RollAppliesFirstThenPitchThenYaw) {
    const glm::vec3 e{20, 40, 60};
    // The rightmost quaternion acts on the vector first, so the product reads backwards: roll 60
    // about z, pitch 20 about x, then yaw 40 about y.
    const glm::quat expected = glm::angleAxis(glm::radians(40.f), glm::vec3(0, 1, 0)) *
                               glm::angleAxis(glm::radians(20.f), glm::vec3(1, 0, 0)) *
                               glm::angleAxis(glm::radians(60.f), glm::vec3(0, 0, 1));
    const glm::vec3 v{0.3f, -0.2f, 0.9f};
    ExpectNear(Transform::FromEuler(e) * v, expected * v);
    ExpectNear(Transform::ToEuler(Transform::FromEuler(e)), e, 1e-2f);
}

TEST(TransformHierarchy, WorldPoseAndReparenting) {
    World world;
    auto* parent = GameObject::Create("P");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    auto* child = GameObject::Create("C", parent->transform());
    child->transform()->SetLocalPosition({0, 0, 1});
    // The local offset is scaled, turned, then moved: (0, 0, 1) becomes (0, 0, 2), yaw 90 makes it
    // (2, 0, 0), and adding (10, 0, 0) gives 12.
    ExpectNear(child->transform()->Position(), {12, 0, 0});
    ExpectNear(child->transform()->Forward(), {1, 0, 0});

    auto* other = GameObject::Create("O");
    other->transform()->SetPosition({0, 5, 0});
    // Passing true keeps the world pose, so the local one is worked out anew: under a parent at
    // (0, 5, 0) it becomes (12, -5, 0). Passing false further down keeps those local numbers
    // instead.
    child->transform()->SetParent(other->transform(), true);
    ExpectNear(child->transform()->Position(), {12, 0, 0});
    ExpectNear(child->transform()->LossyScale(), {2, 2, 2});

    child->transform()->SetParent(parent->transform(), false);
    ExpectNear(child->transform()->LocalPosition(), {12, -5, 0});
}

// World poses are remembered between reads: every change above a transform
// must still show in it, however deep and however often it was read before.
TEST(TransformHierarchy, WorldPoseFollowsEveryChangeAbove) {
    World world;
    auto* root = GameObject::Create("R");
    auto* mid = GameObject::Create("M", root->transform());
    auto* leaf = GameObject::Create("L", mid->transform());
    leaf->transform()->SetLocalPosition({0, 0, 1});
    ExpectNear(leaf->transform()->Position(), {0, 0, 1});

    root->transform()->SetPosition({5, 0, 0});
    root->transform()->SetPosition({7, 0, 0});  // twice before the next read
    ExpectNear(leaf->transform()->Position(), {7, 0, 1});
    mid->transform()->SetLocalEulerAngles({0, 90, 0});
    ExpectNear(leaf->transform()->Position(), {8, 0, 0});
    ExpectNear(leaf->transform()->InverseTransformPoint({8, 0, 0}), {0, 0, 0});
    // The root's scale stretches the offset below it but not its own position: 7 + 3 * 1 = 10 on
    // x.
    root->transform()->SetLocalScale({3, 3, 3});
    ExpectNear(leaf->transform()->LossyScale(), {3, 3, 3});
    ExpectNear(leaf->transform()->Position(), {10, 0, 0});

    auto* other = GameObject::Create("O");
    ExpectNear(other->transform()->Position(), {0, 0, 0});
    mid->transform()->SetParent(other->transform(), false);
    ExpectNear(leaf->transform()->Position(), {1, 0, 0});
    other->transform()->SetPosition({0, 4, 0});
    ExpectNear(leaf->transform()->Position(), {1, 4, 0});
    ExpectNear(leaf->transform()->Forward(), {1, 0, 0});
}

// Physics skips what did not move by the world version alone: it must move
// with every change on the way up, read or not in between, and stay put for
// changes elsewhere or writes of the value already there.
TEST(TransformHierarchy, WorldVersionMovesExactlyWithChangesAbove) {
    World world;
    auto* root = GameObject::Create("R");
    auto* mid = GameObject::Create("M", root->transform());
    auto* leaf = GameObject::Create("L", mid->transform());
    auto* side = GameObject::Create("S", root->transform());
    auto* below = GameObject::Create("B", leaf->transform());
    Transform* t = leaf->transform();
    uint32_t seen = t->WorldVersion();
    // Compares with the version at the previous call and then stores the new one, so each call
    // answers for the changes since the last one and the order of the checks matters.
    const auto moved = [&] {
        const uint32_t now = t->WorldVersion();
        const bool changed = now != seen;
        seen = now;
        return changed;
    };

    mid->transform()->SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(moved());
    root->transform()->SetPosition({0, 2, 0});
    (void)mid->transform()->Position();  // a read above in between
    EXPECT_TRUE(moved());
    root->transform()->SetLocalScale({2, 2, 2});
    EXPECT_TRUE(moved());
    // The side object's local pose is still untouched, so the middle's world pose comes out the
    // same; the version must move for the change of parent all the same.
    mid->transform()->SetParent(side->transform(), false);
    EXPECT_TRUE(moved());
    side->transform()->SetLocalEulerAngles({0, 30, 0});
    EXPECT_TRUE(moved());

    EXPECT_FALSE(moved());
    // Three writes that leave the leaf's pose alone: the same value again, a change below it, and
    // a new object on another branch of the root.
    mid->transform()->SetLocalPosition(mid->transform()->LocalPosition());
    below->transform()->SetLocalPosition({0, 5, 0});
    GameObject::Create("X", root->transform())->transform()->SetLocalPosition({3, 0, 0});
    EXPECT_FALSE(moved());
}

TEST(TransformHierarchy, LookAtPointsForwardAtTarget) {
    World world;
    auto* o = GameObject::Create("O");
    o->transform()->SetPosition({1, 2, 3});
    o->transform()->LookAt({1, 2, 10});
    ExpectNear(o->transform()->Forward(), {0, 0, 1});
    o->transform()->LookAt({-4, 2, 3});
    ExpectNear(o->transform()->Forward(), {-1, 0, 0});
    ExpectNear(o->transform()->Up(), {0, 1, 0});
}

TEST(TransformHierarchy, ReparentingUnderOwnDescendantIsRefused) {
    World world;
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B", a->transform());
    // Accepting this would make each object the other's ancestor; the refused call must leave both
    // parent links as they were.
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->Parent(), nullptr);
    EXPECT_EQ(b->transform()->Parent(), a->transform());
}

}  // namespace
