/*
 * Runs two small behaviours in a live world and reads back what they did: the random spin a key
 * gets on activation, and the slide of a grid along its local z. Each test builds its object by
 * hand and lets the fixture advance time before it checks the body or the transform.
 */
#include "CrewTest.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/hunt/GridScan.h"
#include "game/hunt/KeyObject.h"

namespace {

using KeyAndGridTest = CrewTest;

TEST_F(KeyAndGridTest, KeyTumblesAnewEachTimeItIsPlaced) {
    engine::Random::InitState(7);
    engine::GameObject* key = engine::GameObject::Create("Key");
    // The key starts inactive so that the first pass of the loop is a real activation, with mBody
    // already set.
    key->SetActive(false);
    auto* body = key->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    body->angularDrag = 0.0f;
    key->AddComponent<engine::SphereCollider>()->radius = 0.2f;
    auto* spin = key->AddComponent<game::KeyObject>();
    spin->mBody = body;

    // Outside the 0 to 2 range checked below, so the first draw cannot equal it.
    glm::vec3 previous{-1.0f};
    for (int placement = 0; placement < 3; ++placement) {
        // Spin left from the last placement would mix with the new impulse and tilt the axis
        // compared below.
        body->SetAngularVelocity(glm::vec3(0.0f));
        key->SetActive(true);
        Seconds(0.05f);  // past a physics step
        const glm::vec3 vt = spin->vt;
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(vt[axis], 0.0f);
            EXPECT_LE(vt[axis], 2.0f);
        }
        EXPECT_NE(vt, previous);
        // A sphere turns about the axis of the impulse it was given.
        const glm::vec3 w = body->angularVelocity();
        ASSERT_GT(glm::length(w), 0.0f);
        EXPECT_NEAR(glm::dot(glm::normalize(w), glm::normalize(vt)), 1.0f, 1e-3f);
        previous = vt;
        key->SetActive(false);
    }
}

TEST_F(KeyAndGridTest, ScannerGridSlidesBackAndForthForEver) {
    engine::GameObject* grid = engine::GameObject::Create("Grid");
    grid->transform()->SetLocalPosition({1.0f, 2.0f, -0.3f});
    grid->AddComponent<game::GridScan>();
    Step();
    struct Sample {
        float seconds;  // since the first frame
        float z;
    };
    // Every leg takes 2 s and each reverses the one before.
    const Sample samples[] = {{2.0f, 0.3f}, {4.0f, -0.3f}, {6.0f, 0.3f}, {22.0f, 0.3f}};
    float elapsed = 0.0f;
    for (const Sample& s : samples) {
        // The table holds times since the start, so the runs are 2, 2, 2 and 16 s; 22 s ends the
        // eleventh leg, an odd one, hence +0.3.
        Seconds(s.seconds - elapsed);
        elapsed = s.seconds;
        EXPECT_NEAR(grid->transform()->LocalPosition().z, s.z, 0.05f) << "at " << s.seconds << " s";
    }
    EXPECT_EQ(grid->transform()->LocalPosition().x, 1.0f);
    EXPECT_EQ(grid->transform()->LocalPosition().y, 2.0f);
}

}  // namespace
