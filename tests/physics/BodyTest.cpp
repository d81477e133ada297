#include <string>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

struct Bodies : testing::Test {
    World world;
    Bodies() { world.AddSystem<PhysicsWorld>(); }

    // The player's body: dynamic, upright, no gravity, a 0.3 capsule.
    Rigidbody* Walker(glm::vec3 at) {
        GameObject* o = GameObject::Create("Walker");
        o->transform()->SetPosition(at);
        auto* body = o->AddComponent<Rigidbody>();
        body->useGravity = false;
        body->freezeRotation = true;
        auto* capsule = o->AddComponent<CapsuleCollider>();
        capsule->radius = 0.3f;
        capsule->height = 1.6f;
        return body;
    }
    GameObject* Box(const char* name, glm::vec3 at, glm::vec3 size) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetPosition(at);
        o->AddComponent<BoxCollider>()->size = size;
        return o;
    }
};

// Keeps pushing its body along +x every physics step, as the player's
// joystick does.
struct Push : Component {
    float speed = 0.0f;
    void FixedUpdate() override { GetComponent<Rigidbody>()->SetVelocity({speed, 0, 0}); }
};

class WallStop : public Bodies, public testing::WithParamInterface<float> {};

TEST_P(WallStop, StaticWallStopsABodyDrivenIntoIt) {
    Rigidbody* walker = Walker({0, 0, 0});
    walker->gameObject()->AddComponent<Push>()->speed = GetParam();
    Box("Wall", {3, 0, 0}, {0.1f, 3, 3});  // near face at x 2.95
    world.RunSeconds(2.0f);
    const glm::vec3 p = walker->transform()->Position();
    EXPECT_LT(p.x, 2.95f - 0.3f + 0.05f);
    EXPECT_GT(p.x, 2.0f);  // it did walk up to the wall
    EXPECT_NEAR(p.y, 0.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Physics, WallStop, testing::Values(5.0f, 60.0f),
                         [](const auto& info) { return "Speed" + std::to_string(static_cast<int>(info.param)); });

// A wall that game code moved (a door swinging shut, say) stops a body
// where it now stands, not where it stood.
TEST_F(Bodies, AMovedStaticWallStopsABodyWhereItNowStands) {
    Rigidbody* walker = Walker({0, 0, 0});
    walker->gameObject()->AddComponent<Push>()->speed = 4.0f;
    GameObject* wall = Box("Wall", {30, 0, 0}, {0.1f, 3, 3});
    world.RunSeconds(0.1f);
    wall->transform()->SetPosition({2, 0, 0});  // near face at x 1.95
    world.RunSeconds(2.0f);
    EXPECT_LT(walker->transform()->Position().x, 1.95f - 0.3f + 0.05f);
    EXPECT_GT(walker->transform()->Position().x, 1.0f);
}

TEST_F(Bodies, DynamicBodyDrivesItsTransform) {
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0, 3, 0});
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<SphereCollider>()->radius = 0.5f;
    world.RunSeconds(0.3f);
    EXPECT_LT(ball->transform()->Position().y, 2.7f);  // falling
    world.RunSeconds(3.0f);
    EXPECT_NEAR(ball->transform()->Position().y, 0.5f, 0.05f);  // resting on the floor
}

TEST_F(Bodies, GravityFlag) {
    Rigidbody* body = Walker({0, 5, 0});
    world.RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(body->transform()->Position().y, 5.0f);
    body->useGravity = true;
    world.RunSeconds(1.0f);
    EXPECT_LT(body->transform()->Position().y, 1.0f);  // about 4.9 down
}

TEST_F(Bodies, MovingADynamicBodysTransformTeleportsIt) {
    Rigidbody* body = Walker({0, 0, 0});
    body->SetVelocity({1, 0, 0});
    world.RunSeconds(0.5f);
    body->transform()->SetPosition({10, 0, 10});
    world.RunSeconds(0.5f);
    const glm::vec3 p = body->transform()->Position();
    EXPECT_NEAR(p.x, 10.5f, 0.05f);  // kept its velocity from the new place
    EXPECT_NEAR(p.z, 10.0f, 1e-4f);
}

TEST_F(Bodies, KinematicBodyFollowsItsTransformAndPushes) {
    GameObject* pusher = Box("Pusher", {0, 0, 0}, {1, 1, 1});
    pusher->AddComponent<Rigidbody>()->isKinematic = true;
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({1.5f, 0, 0});
    auto* ballBody = ball->AddComponent<Rigidbody>();
    ballBody->useGravity = false;
    ball->AddComponent<SphereCollider>()->radius = 0.5f;
    world.RunFrames(3);
    for (int i = 1; i <= 60; ++i) {
        pusher->transform()->SetPosition({0.05f * static_cast<float>(i), 0, 0});
        world.Step(1.0f / 60.0f);
    }
    // The pusher is where game code put it, not knocked back by the ball.
    EXPECT_FLOAT_EQ(pusher->transform()->Position().x, 3.0f);
    EXPECT_GT(ball->transform()->Position().x, 3.0f + 0.5f + 0.5f - 0.05f);
}

TEST_F(Bodies, KinematicToggleHoldsTheBodyWhereGameCodePutsIt) {
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody* body = Walker({0, 1, 0});
    body->useGravity = true;
    world.RunSeconds(1.0f);
    // Into a vent: kinematic, no gravity, below the floor.
    body->isKinematic = true;
    body->useGravity = false;
    body->transform()->SetPosition({0, -0.5f, 0});
    world.RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(body->transform()->Position().y, -0.5f);
    // And out again on top of the floor.
    body->isKinematic = false;
    body->useGravity = true;
    body->transform()->SetPosition({0, 1.0f, 0});
    world.RunSeconds(2.0f);
    EXPECT_NEAR(body->transform()->Position().y, 0.8f, 0.05f);
}

TEST_F(Bodies, MovePositionTakesEffectInTheNextStep) {
    Rigidbody* body = Walker({0, 0, 0});
    body->MovePosition({2, 0, 0});
    EXPECT_FLOAT_EQ(body->position().x, 0.0f);
    world.RunFrames(2);
    EXPECT_FLOAT_EQ(body->position().x, 2.0f);
}

// A key with only a trigger, tumbling from a torque impulse given when it
// is enabled (before the physics world has built its body) or later.
struct TorqueCase {
    const char* name;
    bool beforeFirstStep;
    ForceMode mode;
};

class Torque : public Bodies, public testing::WithParamInterface<TorqueCase> {};

TEST_P(Torque, SpinsTheBody) {
    GameObject* key = GameObject::Create("Key");
    auto* body = key->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->angularDrag = 0.0f;
    body->mass = 2.0f;
    auto* box = key->AddComponent<BoxCollider>();
    box->isTrigger = true;
    if (!GetParam().beforeFirstStep) world.RunFrames(3);
    const glm::quat before = key->transform()->Rotation();
    body->AddTorque({0, 1, 0}, GetParam().mode);
    world.RunFrames(2);  // one physics step
    // A unit box of mass 2: I = 2/12 * (1 + 1) = 1/3 about y.
    const float expected = GetParam().mode == ForceMode::Impulse ? 3.0f : 3.0f * 0.02f;
    EXPECT_NEAR(body->angularVelocity().y, expected, expected * 0.01f);
    EXPECT_NEAR(body->angularVelocity().x, 0.0f, 1e-4f);
    world.RunSeconds(0.5f);
    EXPECT_GT(glm::angle(glm::inverse(before) * key->transform()->Rotation()), expected * 0.4f);
}

const TorqueCase TORQUE_CASES[] = {
    {"ImpulseBeforeFirstStep", true, ForceMode::Impulse},
    {"ImpulseLater", false, ForceMode::Impulse},
    {"ForceForOneStep", false, ForceMode::Force},
};

INSTANTIATE_TEST_SUITE_P(Physics, Torque, testing::ValuesIn(TORQUE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bodies, FrozenRotationIgnoresTorque) {
    Rigidbody* body = Walker({0, 0, 0});
    world.RunFrames(2);
    body->AddTorque({0, 5, 0}, ForceMode::Impulse);
    world.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(glm::angle(body->transform()->Rotation()), 0.0f);
}

TEST_F(Bodies, NothingMovesAtTimeScaleZero) {
    Rigidbody* body = Walker({0, 0, 0});
    body->SetVelocity({1, 0, 0});
    Time::timeScale = 0.0f;
    world.RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(body->position().x, 0.0f);
}

}  // namespace
