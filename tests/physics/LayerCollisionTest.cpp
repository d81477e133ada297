/*
 * Solid colliders on two layers stop colliding once a rule says so, and these tests check how far
 * that rule reaches. Each test gets a fresh world from the fixture, builds boxes and balls on
 * chosen layers, sets rules through the physics system, steps the world and then reads the ball's
 * position or a trigger log. Rules are set by layer number rather than on objects, so a test can
 * change one while two bodies already touch.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TriggerLog.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

constexpr int PUSHER = 9;
constexpr int BALL = 10;
constexpr int OTHER = 11;

struct LayerWorld : testing::Test {
    World world;
    // Declared after the world because members are initialised in declaration order and the
    // constructor gets this reference from a call on the world.
    PhysicsWorld& physics;
    LayerWorld() : physics(world.AddSystem<PhysicsWorld>()) {}

    // The box has no Rigidbody, so it stands still as a static collider unless the caller adds
    // one, as the push test does.
    GameObject* Box(const char* name, glm::vec3 at, glm::vec3 size, int layer) {
        GameObject* o = GameObject::Create(name);
        o->layer = layer;
        o->transform()->SetPosition(at);
        o->AddComponent<BoxCollider>()->size = size;
        return o;
    }
    GameObject* Ball(glm::vec3 at, int layer, bool gravity) {
        GameObject* o = GameObject::Create("Ball");
        o->layer = layer;
        o->transform()->SetPosition(at);
        o->AddComponent<Rigidbody>()->useGravity = gravity;
        o->AddComponent<SphereCollider>()->radius = 0.5f;
        return o;
    }
};

// A kinematic box walked into a standing ball, as a crewmate walks into the
// player, under different rules.
struct PushCase {
    const char* name;
    int pusherLayer;
    int ballLayer;
    // The rule to set. It may name a layer that neither object is on, or the same layer twice, to
    // show that only the exact pair is affected.
    int ignoreA;
    int ignoreB;
    bool pushed;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the struct's raw bytes.
void PrintTo(const PushCase& c, std::ostream* out) { *out << c.name; }

class LayerPush : public LayerWorld, public testing::WithParamInterface<PushCase> {};

TEST_P(LayerPush, IgnoredLayersPassThroughEachOther) {
    const PushCase& c = GetParam();
    physics.IgnoreLayerCollision(c.ignoreA, c.ignoreB);
    // Asked with the layers swapped: a rule set for (A, B) has to hold for (B, A) too.
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(c.ignoreB, c.ignoreA));
    GameObject* pusher = Box("Pusher", {0, 0, 0}, {1, 1, 1}, c.pusherLayer);
    pusher->AddComponent<Rigidbody>()->isKinematic = true;
    GameObject* ball = Ball({1.5f, 0, 0}, c.ballLayer, false);
    // Box and ball start apart: the box's face is at x 0.5 and the ball's near side at 1.5 - 0.5 =
    // 1.0.
    world.RunFrames(3);
    // Sixty moves of 0.05 carry the box's centre from 0 to 3, well past where the ball stands.
    for (int i = 1; i <= 60; ++i) {
        pusher->transform()->SetPosition({0.05f * static_cast<float>(i), 0, 0});
        world.Step(1.0f / 60.0f);
    }
    const float x = ball->transform()->Position().x;
    // A pushed ball ends beyond the box's centre 3 plus its half width 0.5 plus the ball's radius
    // 0.5, so at about 4, less 0.05 of slack. Without gravity, an ignored ball has nothing to move
    // it from 1.5.
    if (c.pushed)
        EXPECT_GT(x, 3.0f + 0.5f + 0.5f - 0.05f);
    else
        EXPECT_NEAR(x, 1.5f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Physics, LayerPush,
                         testing::Values(PushCase{"PairIgnored", PUSHER, BALL, PUSHER, BALL, false},
                                         PushCase{"PairIgnoredTheOtherWayRound", PUSHER, BALL, BALL, PUSHER, false},
                                         PushCase{"OtherPairIgnored", PUSHER, BALL, PUSHER, OTHER, true},
                                         PushCase{"LayerIgnoresItself", BALL, BALL, BALL, BALL, false},
                                         PushCase{"ItselfIgnoredOnly", PUSHER, BALL, BALL, BALL, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayerWorld, ARuleChangedWhileTouchingTakesEffectAtOnce) {
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10}, PUSHER);
    GameObject* ball = Ball({0, 0.5f, 0}, BALL, true);
    world.RunSeconds(1.0f);
    EXPECT_NEAR(ball->transform()->Position().y, 0.5f, 0.05f);  // resting on the floor
    // The ball already rests on the floor here, so the rule must also end a contact that exists,
    // not just keep new ones from forming.
    physics.IgnoreLayerCollision(PUSHER, BALL);
    world.RunSeconds(1.0f);
    EXPECT_LT(ball->transform()->Position().y, -1.0f);  // through it
    physics.IgnoreLayerCollision(PUSHER, BALL, false);
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(PUSHER, BALL));
    // By now the ball is below the floor, so it must be put back above it before the floor can
    // stop it again.
    ball->transform()->SetPosition({0, 2, 0});
    world.RunSeconds(2.0f);
    EXPECT_NEAR(ball->transform()->Position().y, 0.5f, 0.05f);  // stopped by it again
}

TEST_F(LayerWorld, TriggerVolumesStillReportBodiesOfIgnoredLayers) {
    std::vector<std::string> log;
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, PUSHER);
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    zone->AddComponent<TriggerLog>(log);
    physics.IgnoreLayerCollision(PUSHER, BALL);
    GameObject* ball = Ball({5, 0, 0}, BALL, false);
    world.RunFrames(2);
    ball->transform()->SetPosition({0, 0, 0});
    world.RunFrames(2);
    // Only the zone carries a log, so the single contact gives one line, not one for each side.
    EXPECT_EQ(log, std::vector<std::string>{"enter Zone<-Ball"});
}

// The two bad numbers lie just outside either end of the valid range. The loop then checks that
// neither call was turned into a rule for some real layer.
TEST_F(LayerWorld, LayersOutsideTheMaskAreNeverIgnored) {
    physics.IgnoreLayerCollision(-1, BALL);
    physics.IgnoreLayerCollision(BALL, LayerMask::LAYER_COUNT);
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(-1, BALL));
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(BALL, LayerMask::LAYER_COUNT));
    for (int layer = 0; layer < LayerMask::LAYER_COUNT; ++layer)
        EXPECT_FALSE(physics.GetIgnoreLayerCollision(BALL, layer)) << layer;
}

}  // namespace
