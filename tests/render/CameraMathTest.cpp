/*
 * Checks the camera's geometry against angles and points worked out by hand. Each test places a
 * camera through its transform and compares directions, rays or projected points on a 540 × 960
 * screen. Together they pin the conventions other code leans on: forward is +z at rest, positive
 * pitch looks down, screen y grows upward, and a projected point's z is its distance ahead.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

using engine::Camera;

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Camera maths needs no GPU: only the transform and Screen's size.
class CameraMathTest : public ::testing::Test {
protected:
    // Screen's size is shared state and sets both aspect and pixel positions, so each test starts
    // from the same one.
    void SetUp() override { engine::Screen::SetSize(540, 960); }
    Camera* MakeCamera(const glm::vec3& position, const glm::vec3& euler) {
        engine::GameObject* o = engine::GameObject::Create("Main Camera");
        o->tag = "MainCamera";
        o->transform()->SetPosition(position);
        o->transform()->SetEulerAngles(euler);
        Camera* c = o->AddComponent<Camera>();
        c->fieldOfView = 65.0f;
        return c;
    }
    engine::World world;
};

TEST_F(CameraMathTest, PitchSixtyLooksDownAndAhead) {
    Camera* c = MakeCamera({0, 10, -5}, {60, 0, 0});
    // At 60° forward is about (0, -0.87, 0.5) and up about (0, 0.5, 0.87).
    const float s = std::sin(glm::radians(60.0f)), k = std::cos(glm::radians(60.0f));
    ExpectNear(c->transform()->Forward(), {0, -s, k});
    ExpectNear(c->transform()->Up(), {0, k, s});
    ExpectNear(c->transform()->Right(), {1, 0, 0});
}

TEST_F(CameraMathTest, RayThroughTheScreenCentreIsTheForward) {
    Camera* c = MakeCamera({1, 7, -4}, {60, 25, 0});
    const engine::Ray ray = c->ScreenPointToRay({270, 480});
    ExpectNear(ray.direction, c->transform()->Forward());
    // The ray starts on the near plane, not at the camera's own position.
    ExpectNear(ray.origin, c->transform()->Position() + c->transform()->Forward() * c->nearClipPlane);
}

TEST_F(CameraMathTest, RayThroughTheTopEdgeIsHalfTheFieldOfViewUp) {
    Camera* c = MakeCamera({0, 0, 0}, {0, 0, 0});
    const engine::Ray ray = c->ScreenPointToRay({270, 960});
    // The field of view is vertical: the top edge lies 65 / 2 = 32.5° above forward.
    EXPECT_NEAR(glm::degrees(std::atan2(ray.direction.y, ray.direction.z)), 32.5f, 1e-3f);
    EXPECT_NEAR(ray.direction.x, 0.0f, 1e-6f);
}

TEST_F(CameraMathTest, ScreenToWorldAndBackRoundTrips) {
    Camera* c = MakeCamera({2, 8, -6}, {60, -30, 5});
    // The view begins at 0.25 × 540 = 135 pixels, so the point at x = 10 lies outside it and must
    // still come back.
    c->rect = {0.25f, 0.0f, 0.75f, 1.0f};
    for (const glm::vec3 p : {glm::vec3(10, 20, 3), glm::vec3(400, 900, 12), glm::vec3(300, 10, 0.5f)}) {
        const glm::vec3 world = c->ScreenToWorldPoint(p);
        // Looser than the default, since pixel values run up to 900 and float error grows with
        // them.
        ExpectNear(c->WorldToScreenPoint(world), p, 2e-3f);
    }
}

TEST_F(CameraMathTest, PointBehindTheCameraHasNegativeDepth) {
    Camera* c = MakeCamera({0, 0, 0}, {0, 0, 0});
    EXPECT_LT(c->WorldToScreenPoint({0, 0, -3}).z, 0.0f);
    ExpectNear(c->WorldToScreenPoint({0, 0, 3}), {270, 480, 3});
}

TEST_F(CameraMathTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    // Made first but without the tag, so it must be passed over.
    engine::GameObject::Create("Other")->AddComponent<Camera>();
    Camera* first = MakeCamera({0, 0, 0}, {0, 0, 0});
    Camera* second = MakeCamera({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Switching off the whole object counts like disabling the camera, and with no candidate left
    // the result is null.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
