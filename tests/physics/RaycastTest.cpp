/*
 * Rays are cast along +z through a small scene, and the tests check which collider is reported and
 * at what distance. Each table row may alter the scene first, and the ray follows with no frame
 * run in between, so a row also shows that the change counts at once. Two separate tests cover a
 * world that has no physics system and the conversion between layer names, numbers and mask bits.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

constexpr int BUTTON_LAYER = 8;

// Along +z from the origin: a wall at z 5 (Default layer, 1 thick), then a
// crewmate body at z 10 (kinematic) whose child is a trigger "Button" on
// layer 8, sticking out in front of it at z 9.
struct Scene {
    World world;
    GameObject* wall;
    GameObject* crew;
    GameObject* button;

    // The world and its physics system come first, then the objects, then two frames, so a case's
    // change is made to a scene that has already been running.
    Scene() {
        world.AddSystem<PhysicsWorld>();
        wall = GameObject::Create("Wall");
        wall->transform()->SetPosition({0, 0, 5});
        wall->AddComponent<BoxCollider>();
        crew = GameObject::Create("Crew");
        crew->transform()->SetPosition({0, 0, 10});
        crew->AddComponent<Rigidbody>()->isKinematic = true;
        crew->AddComponent<SphereCollider>()->radius = 0.5f;
        button = GameObject::Create("Button", crew->transform());
        button->layer = BUTTON_LAYER;
        // The offset is relative to the crew at z 10, so the button's centre is at z 9 and, with a
        // half size of 0.25, its near face is at 8.75.
        button->transform()->SetLocalPosition({0, 0, -1});
        auto* box = button->AddComponent<BoxCollider>();
        box->size = glm::vec3(0.5f);
        box->isTrigger = true;
        world.RunFrames(2);
    }
};

struct RayCase {
    const char* name;
    // May be null, which leaves the scene as built.
    std::function<void(Scene&)> prepare;
    float maxDistance;
    uint32_t mask;
    const char* expectedHit;  // nullptr: a miss
    // Not looked at when a miss is expected.
    float expectedDistance;
};

class Raycasts : public testing::TestWithParam<RayCase> {};

TEST_P(Raycasts, HitTheNearestColliderInTheMask) {
    const RayCase& c = GetParam();
    Scene scene;
    if (c.prepare) c.prepare(scene);
    RaycastHit hit;
    // The direction has length 2 on purpose: the expected distances are in world units, so they
    // come out right only if the direction's length does not scale them.
    const bool found = Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 2}}, c.maxDistance, c.mask, hit);
    if (!c.expectedHit) {
        EXPECT_FALSE(found);
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(hit.collider->gameObject()->name, c.expectedHit);
    EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-3f);
    // The ray starts at the origin and runs along +z, so the hit point's z equals the distance.
    EXPECT_NEAR(hit.point.z, c.expectedDistance, 1e-3f);
}

const uint32_t ALL = LayerMask::EVERYTHING;
const uint32_t BUTTONS = LayerMask::Bit(BUTTON_LAYER);
const uint32_t NOT_BUTTONS = ~LayerMask::Bit(BUTTON_LAYER);

// Distances are to near faces. The wall, 1 thick at z 5, gives 4.5, which a limit of 4.4 misses
// and 4.6 reaches. Scaled by 3 in z it is 3 thick and gives 5 - 1.5 = 3.5. The crew's sphere gives
// 10 - 0.5 = 9.5, and it is found behind the button because the button's layer counts for the
// button alone, though both belong to one body.
const RayCase RAY_CASES[] = {
    {"NearestFirst", nullptr, 100.0f, ALL, "Wall", 4.5f},
    {"MaskSkipsNearerColliders", nullptr, 100.0f, BUTTONS, "Button", 8.75f},
    {"TriggersAreHit", [](Scene& s) { s.wall->SetActive(false); }, 100.0f, ALL, "Button", 8.75f},
    {"PartsOfOneBodyKeepTheirOwnLayers",
     [](Scene& s) { s.wall->SetActive(false); }, 100.0f, NOT_BUTTONS, "Crew", 9.5f},
    {"BeyondMaxDistanceMisses", nullptr, 4.4f, ALL, nullptr, 0},
    {"WithinMaxDistanceHits", nullptr, 4.6f, ALL, "Wall", 4.5f},
    {"EmptyMaskMisses", nullptr, 100.0f, 0u, nullptr, 0},
    {"DisabledColliderIsNotHit",
     [](Scene& s) { s.wall->GetComponent<BoxCollider>()->SetEnabled(false); }, 100.0f, ALL, "Button", 8.75f},
    {"LayerChangeCountsAtOnce", [](Scene& s) { s.wall->layer = BUTTON_LAYER; }, 100.0f, BUTTONS, "Wall", 4.5f},
    {"ColliderMovedThisFrameIsHitWhereItIs",
     [](Scene& s) { s.wall->transform()->SetPosition({0, 0, 3}); }, 100.0f, ALL, "Wall", 2.5f},
    {"ColliderAddedThisFrameIsHit",
     [](Scene&) {
         // No frame runs between this creation and the ray, so the query itself must take in the
         // new collider.
         GameObject* o = GameObject::Create("New");
         o->transform()->SetPosition({0, 0, 2});
         o->AddComponent<SphereCollider>();
     },
     100.0f, ALL, "New", 1.5f},
    {"ScaleGrowsTheCollider",
     [](Scene& s) { s.wall->transform()->SetLocalScale({1, 1, 3}); }, 100.0f, ALL, "Wall", 3.5f},
};

INSTANTIATE_TEST_SUITE_P(Physics, Raycasts, testing::ValuesIn(RAY_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The wall at the origin lies straight in the ray's path, so the miss comes from the absent
// physics system and not from the aim.
TEST(Raycast, WithoutAPhysicsWorldNothingIsHit) {
    World world;
    GameObject::Create("Wall")->AddComponent<BoxCollider>();
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, -5}, {0, 0, 1}}, 100.0f, LayerMask::EVERYTHING, hit));
}

TEST(LayerMasks, NamesAndMasks) {
    LayerMask::SetLayerName(9, "Crewmate");
    EXPECT_EQ(LayerMask::NameToLayer("Crewmate"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nothing"), -1);
    // The unknown name adds no bit instead of spoiling the mask, so the result is 1 + 512 = 513.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Crewmate", "Nothing"}), (1u << 0) | (1u << 9));
    EXPECT_EQ(LayerMask::Bit(31), 0x80000000u);
    // Shifting a 32-bit value by 32 or by a negative count is undefined in C++, so these two
    // numbers have to yield an empty mask without reaching such a shift.
    EXPECT_EQ(LayerMask::Bit(32), 0u);
    EXPECT_EQ(LayerMask::Bit(-1), 0u);
}

}  // namespace
