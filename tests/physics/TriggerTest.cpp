/*
 * Trigger events are checked as exact, ordered lists of text lines. Logging components on the
 * objects append a line for each enter or exit they receive, the tests move, resize or switch
 * objects and run frames, and then the whole log is compared. Table-driven cases cover when events
 * are sent or held back and how a changed radius is picked up. Single tests cover hidden
 * colliders, bodies of several parts, the order within a step and handlers that switch objects
 * off. The last two tests run crowded scenes, one for repeatability and one against overlaps
 * computed by hand.
 */
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TriggerLog.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;
using Log = std::vector<std::string>;

namespace {

// A static trigger box "Zone" at the origin and a kinematic sphere "Mover"
// far outside it, each with a log of what it receives.
struct Scene {
    World world;
    // Both objects write to this one log, so the order between the two sides of a contact is
    // recorded as well.
    Log log;
    GameObject* zone;
    BoxCollider* zoneBox;
    GameObject* mover;
    Rigidbody* moverBody;
    SphereCollider* moverSphere;

    // The zone spans -1 to 1 on each axis and the mover's sphere reaches no nearer than x 9.5, so
    // the frames run at the end leave the log empty and each case starts from a clean separation.
    Scene() {
        world.AddSystem<PhysicsWorld>();
        zone = GameObject::Create("Zone");
        zoneBox = zone->AddComponent<BoxCollider>();
        zoneBox->size = glm::vec3(2.0f);
        zoneBox->isTrigger = true;
        zone->AddComponent<TriggerLog>(log);

        mover = GameObject::Create("Mover");
        mover->transform()->SetPosition({10, 0, 0});
        moverBody = mover->AddComponent<Rigidbody>();
        // Kinematic, so the mover stays where the test puts it: no gravity pulls it and no contact
        // pushes it.
        moverBody->isKinematic = true;
        moverSphere = mover->AddComponent<SphereCollider>();
        moverSphere->radius = 0.5f;
        mover->AddComponent<TriggerLog>(log);
        Run();
    }
    // Changes made by a case produce events only while frames run, so each one that should be
    // noticed on its own needs a Run after it.
    void Run(int frames = 6) { world.RunFrames(frames); }
    void MoveIn() { mover->transform()->SetPosition({0, 0, 0}); }
    void MoveOut() { mover->transform()->SetPosition({10, 0, 0}); }
};

// One contact gives two lines, because each object hears of the other. The zone's line comes
// first, and since logs are compared in order, a swap would fail.
const Log ENTER = {"enter Zone<-Mover", "enter Mover<-Zone"};
const Log EXIT = {"exit Zone<-Mover", "exit Mover<-Zone"};

// Joins the expected pieces in the order given, so a case can be written as a sequence of whole
// contacts.
Log Concat(std::initializer_list<Log> parts) {
    Log out;
    for (const Log& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct TriggerCase {
    const char* name;
    std::function<void(Scene&)> play;
    Log expected;
};

class TriggerRules : public testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerRules, SendsExactlyTheseEvents) {
    Scene scene;
    GetParam().play(scene);
    // The whole log is compared, so a repeated, missing or misplaced event fails the case just as
    // a wrong one does.
    EXPECT_EQ(scene.log, GetParam().expected);
}

// The cases follow one rule: an exit is sent when a contact ends while both colliders are still in
// play, by moving apart or by the trigger turning solid. When a party is disabled, deactivated or
// destroyed, the contact is dropped without an exit, and if the two overlap when it comes back, a
// new enter is sent.
const TriggerCase TRIGGER_CASES[] = {
    {"EnterOnceWhileInside", [](Scene& s) { s.MoveIn(); s.Run(20); }, ENTER},
    {"ExitOnceOnLeaving",
     [](Scene& s) { s.MoveIn(); s.Run(); s.MoveOut(); s.Run(20); },
     Concat({ENTER, EXIT})},
    {"NoExitWhenDeactivatedInside",
     [](Scene& s) { s.MoveIn(); s.Run(); s.mover->SetActive(false); s.MoveOut(); s.Run(); },
     ENTER},
    {"NoExitWhenDestroyedInside",
     [](Scene& s) { s.MoveIn(); s.Run(); Destroy(s.mover); s.Run(); },
     ENTER},
    {"NoExitWhenTheTriggerIsDisabled",
     [](Scene& s) { s.MoveIn(); s.Run(); s.zoneBox->SetEnabled(false); s.Run(); },
     ENTER},
    {"EnterAgainAfterReEnablingInside",
     [](Scene& s) {
         s.MoveIn();
         s.Run();
         // Only the collider goes off while its body stays active. The contact is forgotten
         // silently, which is why two enters follow each other with no exit between them.
         s.moverSphere->SetEnabled(false);
         s.Run();
         s.moverSphere->SetEnabled(true);
         s.Run();
     },
     Concat({ENTER, ENTER})},
    {"EnterAgainAfterReactivatingInside",
     [](Scene& s) {
         s.MoveIn();
         s.Run();
         // The same outcome as disabling the collider, reached by switching off the whole object
         // with its body.
         s.mover->SetActive(false);
         s.Run();
         s.mover->SetActive(true);
         s.Run();
     },
     Concat({ENTER, ENTER})},
    {"StillTriggerSwitchedOnAgainAroundTheMover",
     [](Scene& s) {
         s.MoveIn();
         s.Run();
         // Here it is the static side that goes off and on while the mover stands still, so the
         // second enter cannot depend on anything moving.
         s.zoneBox->SetEnabled(false);
         s.Run();
         s.zoneBox->SetEnabled(true);
         s.Run();
     },
     Concat({ENTER, ENTER})},
    {"SwitchedOnInsideAfterMovingWhileOff",
     [](Scene& s) {
         s.mover->SetActive(false);
         s.Run();
         // Moved while inactive: the enter must come from where the mover is when it is switched
         // on, not from where it was last seen.
         s.MoveIn();
         s.mover->SetActive(true);
         s.Run();
     },
     ENTER},
    {"SwitchedOnOutsideAfterLeavingWhileOff",
     [](Scene& s) {
         s.MoveIn();
         s.Run();
         s.mover->SetActive(false);
         s.Run();
         // The contact was dropped when the mover went off, so coming back outside the zone gives
         // neither a late exit nor a new enter.
         s.MoveOut();
         s.mover->SetActive(true);
         s.Run(20);
     },
     ENTER},
    {"GrownWhileOffReachesIn",
     [](Scene& s) {
         // At x 2 with radius 0.5 the sphere's near side is at 1.5, short of the zone's face at 1.
         s.mover->transform()->SetPosition({2, 0, 0});
         s.Run();
         s.moverSphere->SetEnabled(false);
         s.Run();
         // Set while the collider is off. With radius 2 the sphere reaches back to x 0, inside the
         // zone, so the new size must be in use once it is switched on.
         s.moverSphere->radius = 2.0f;
         s.moverSphere->SetEnabled(true);
         s.Run();
     },
     ENTER},
    {"NoEventsWithoutARigidbody",
     [](Scene& s) {
         // With its body disabled the mover is a bare collider like the zone, and two colliders
         // without a body send each other nothing even when they overlap.
         s.moverBody->SetEnabled(false);
         s.MoveIn();
         s.Run();
     },
     {}},
    {"RigidbodyAddedInsideSendsEnter",
     [](Scene& s) {
         s.moverBody->SetEnabled(false);
         s.MoveIn();
         s.Run();
         // Nothing moves at this point: gaining a body is enough to turn an existing overlap into
         // an enter.
         s.moverBody->SetEnabled(true);
         s.Run();
     },
     ENTER},
    {"NoEventsBetweenTwoSolidColliders",
     [](Scene& s) {
         // With this flag off neither collider is a trigger, and a trigger event needs at least
         // one.
         s.zoneBox->isTrigger = false;
         s.MoveIn();
         s.Run();
     },
     {}},
    {"TriggerTurnedSolidInsideSendsExit",
     [](Scene& s) {
         s.MoveIn();
         s.Run();
         // The two still overlap and both stay enabled, but the contact no longer involves a
         // trigger, so it ends with an exit, unlike when the collider is disabled.
         s.zoneBox->isTrigger = false;
         s.Run();
     },
     Concat({ENTER, EXIT})},
    {"DisabledReceiversStillHear",
     [](Scene& s) {
         // Disabling the listening component does not silence it: trigger callbacks arrive
         // regardless of its enabled state.
         s.zone->GetComponent<TriggerLog>()->SetEnabled(false);
         s.mover->GetComponent<TriggerLog>()->SetEnabled(false);
         s.MoveIn();
         s.Run();
     },
     ENTER},
};

INSTANTIATE_TEST_SUITE_P(Physics, TriggerRules, testing::ValuesIn(TRIGGER_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The crew's sight sphere: a kinematic body's trigger sphere whose radius the
// game changes, around a static target 2 units away.
struct RadiusCase {
    const char* name;
    // Each radius is held for three frames before the next one is set, and the first is in place
    // before any frame has run.
    std::vector<float> radii;  // one per phase
    Log expected;
};

class SphereRadius : public testing::TestWithParam<RadiusCase> {};

TEST_P(SphereRadius, IsReEvaluatedInTheNextStep) {
    World world;
    world.AddSystem<PhysicsWorld>();
    Log log;
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition({2, 0, 0});
    // The target's near face is at 2 - 0.25 = 1.75. Radii 4 and 3 reach it and 0.6 does not, so
    // going from 4 to 3 keeps the contact and must stay silent.
    target->AddComponent<BoxCollider>()->size = glm::vec3(0.5f);
    GameObject* crew = GameObject::Create("Crew");
    crew->AddComponent<Rigidbody>()->isKinematic = true;
    auto* radar = crew->AddComponent<SphereCollider>();
    radar->isTrigger = true;
    // Only the crew has a log, so each change of contact shows up as a single line.
    crew->AddComponent<TriggerLog>(log);
    for (float r : GetParam().radii) {
        radar->radius = r;
        world.RunFrames(3);
    }
    EXPECT_EQ(log, GetParam().expected);
}

const RadiusCase RADIUS_CASES[] = {
    {"ShrinkSendsExit", {4.0f, 0.6f}, {"enter Crew<-Target", "exit Crew<-Target"}},
    {"GrowSendsEnter", {0.6f, 4.0f}, {"enter Crew<-Target"}},
    {"ShrinkThenGrow", {4.0f, 0.6f, 4.0f},
     {"enter Crew<-Target", "exit Crew<-Target", "enter Crew<-Target"}},
    {"ChangeThatKeepsTheContactSendsNothing", {4.0f, 3.0f}, {"enter Crew<-Target"}},
};

INSTANTIATE_TEST_SUITE_P(Physics, SphereRadius, testing::ValuesIn(RADIUS_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A button's tap box is made while its object is still hidden: it takes no
// part (no events, no ray hits) until shown, then acts as any collider.
TEST(Triggers, PreparedColliderTakesPartOnlyOnceActive) {
    // Used for its zone and log. The late object stands at z 10, clear of both the zone and the
    // mover at x 10.
    Scene s;
    GameObject* late = GameObject::Create("Late");
    // Switched off before any component is added, so the body and collider never take part while
    // being set up.
    late->SetActive(false);
    late->transform()->SetPosition({0, 0, 10});
    late->AddComponent<Rigidbody>()->isKinematic = true;
    auto* sphere = late->AddComponent<SphereCollider>();
    late->AddComponent<TriggerLog>(s.log);
    // Called while the object is still inactive, and it must not bring the collider into play: the
    // ray below still has to miss.
    Physics::Prepare(*sphere);
    // Starts 5 above the object and points straight down, so a length of 10 is more than enough to
    // reach the sphere.
    const Ray down{{0, 5, 10}, {0, -1, 0}};
    RaycastHit hit;
    s.Run();
    EXPECT_FALSE(Physics::Raycast(down, 10.0f, LayerMask::EVERYTHING, hit));

    late->SetActive(true);
    s.Run();
    ASSERT_TRUE(Physics::Raycast(down, 10.0f, LayerMask::EVERYTHING, hit));
    EXPECT_EQ(hit.collider, sphere);
    // Becoming active away from the zone is not an event in itself.
    EXPECT_TRUE(s.log.empty());
    // Moving into the zone shows that the collider prepared early now sends events to both sides
    // like any other.
    late->transform()->SetPosition({0, 0, 0});
    s.Run();
    EXPECT_EQ(s.log, (Log{"enter Zone<-Late", "enter Late<-Zone"}));
}

TEST(Triggers, CompoundBodyReportsEachColliderToTheBodyObject) {
    World world;
    world.AddSystem<PhysicsWorld>();
    Log log;
    GameObject* room = GameObject::Create("Room");
    auto* volume = room->AddComponent<BoxCollider>();
    // The room reaches 2 units each way, so both parts, at 0.5 either side of the body's centre,
    // fit inside it at once.
    volume->size = glm::vec3(4.0f);
    volume->isTrigger = true;
    room->AddComponent<TriggerLog>(log);

    GameObject* body = GameObject::Create("Body");
    body->transform()->SetPosition({20, 0, 0});
    body->AddComponent<Rigidbody>()->isKinematic = true;
    // The log sits on the body's own object and not on the parts, so it shows that events of child
    // colliders arrive at the object holding the Rigidbody.
    body->AddComponent<TriggerLog>(log);
    for (const char* name : {"Left", "Right"}) {
        GameObject* part = GameObject::Create(name, body->transform());
        part->transform()->SetLocalPosition({name[0] == 'L' ? -0.5f : 0.5f, 0, 0});
        part->AddComponent<SphereCollider>()->radius = 0.3f;
    }
    world.RunFrames(3);
    // One move brings both parts in together. The room hears each part by name, while the body
    // hears of the room twice, once for each part.
    body->transform()->SetPosition({0, 0, 0});
    world.RunFrames(3);
    // Parts of one body never report to each other.
    EXPECT_EQ(log, (Log{"enter Room<-Left", "enter Body<-Room", "enter Room<-Right", "enter Body<-Room"}));
}

TEST(Triggers, ExitsComeBeforeEntersInOneStep) {
    World world;
    world.AddSystem<PhysicsWorld>();
    Log log;
    // Created in this order, so B's events would sort first without the rule.
    GameObject* roomB = GameObject::Create("RoomB");
    GameObject* roomA = GameObject::Create("RoomA");
    // RoomA covers x -1 to 1 and RoomB 4 to 6. The crew, with radius 0.3, fits in either but can
    // never touch both.
    for (auto [room, x] : {std::pair{roomB, 5.0f}, std::pair{roomA, 0.0f}}) {
        room->transform()->SetPosition({x, 0, 0});
        auto* box = room->AddComponent<BoxCollider>();
        box->size = glm::vec3(2.0f);
        box->isTrigger = true;
        room->AddComponent<TriggerLog>(log);
    }
    GameObject* crew = GameObject::Create("Crew");
    crew->AddComponent<Rigidbody>()->isKinematic = true;
    crew->AddComponent<SphereCollider>()->radius = 0.3f;
    world.RunFrames(3);
    // A single jump from one room to the other makes the exit and the enter fall into the same
    // step, which is what puts their order to the test.
    crew->transform()->SetPosition({5, 0, 0});
    world.RunFrames(3);
    EXPECT_EQ(log, (Log{"enter RoomA<-Crew", "exit RoomA<-Crew", "enter RoomB<-Crew"}));
}

TEST(Triggers, HandlerSwitchingOffTheOtherPartyStopsItsEvents) {
    World world;
    world.AddSystem<PhysicsWorld>();
    Log log;
    GameObject* key = GameObject::Create("Key");
    auto* keyBox = key->AddComponent<BoxCollider>();
    keyBox->isTrigger = true;

    // Picks the key up on contact, as the player does.
    struct Picker : Component {
        // Deactivates the other object from inside the callback, while events of the same contact
        // may still be waiting to be delivered.
        void OnTriggerEnter(Collider* other) override { other->gameObject()->SetActive(false); }
    };
    GameObject* player = GameObject::Create("Player");
    player->transform()->SetPosition({9, 0, 0});
    player->AddComponent<Rigidbody>()->useGravity = false;
    player->AddComponent<SphereCollider>();
    // Added before the player's log, so the key is already inactive when that log's turn would
    // come. The player's own enter line must therefore be absent.
    player->AddComponent<Picker>();
    player->AddComponent<TriggerLog>(log);
    key->AddComponent<TriggerLog>(log);
    world.RunFrames(3);
    player->transform()->SetPosition({0, 0, 0});
    world.RunFrames(10);
    EXPECT_FALSE(key->activeSelf());
    // The key's side heard first (lower id); after the pick-up nothing more
    // is said about it, and no exit follows.
    EXPECT_EQ(log, (Log{"enter Key<-Player"}));
}

// Many bodies crossing many volumes: a second run of the same scene must tell
// the same story, event for event.
Log RunCrowdedScene() {
    // Each run has its own local world and log, so nothing is carried over from one run to the
    // next.
    World world;
    world.AddSystem<PhysicsWorld>();
    Log log;
    for (int i = 0; i < 12; ++i) {
        GameObject* v = GameObject::Create("V" + std::to_string(i));
        // A grid of four columns and three rows, 3 units apart: i = 6, for example, lands at x 6,
        // z 3. Volumes 2.5 wide leave gaps of 0.5, less than a mover's width of 0.6, so one mover
        // can be in two volumes at once.
        v->transform()->SetPosition({static_cast<float>(i % 4) * 3.0f, 0, static_cast<float>(i / 4) * 3.0f});
        auto* box = v->AddComponent<BoxCollider>();
        box->size = glm::vec3(2.5f);
        box->isTrigger = true;
        v->AddComponent<TriggerLog>(log);
    }
    for (int i = 0; i < 10; ++i) {
        GameObject* m = GameObject::Create("M" + std::to_string(i));
        // With radius 0.3 the movers reach x -1.7, still outside the first column's face at -1.25,
        // so every contact begins during the run.
        m->transform()->SetPosition({-2.0f, 0, static_cast<float>(i) * 0.7f});
        auto* body = m->AddComponent<Rigidbody>();
        body->useGravity = false;
        // Speeds differ from body to body and two in three also drift along z, so the crossings
        // are spread over many steps.
        body->SetVelocity({3.0f + 0.3f * static_cast<float>(i), 0, 0.2f * static_cast<float>(i % 3)});
        m->AddComponent<SphereCollider>()->radius = 0.3f;
    }
    world.RunSeconds(4.0f);
    return log;
}

TEST(Triggers, SameSceneGivesTheSameEvents) {
    const Log first = RunCrowdedScene();
    // Two empty logs would also be equal, so this makes sure that plenty of events took place.
    EXPECT_GT(first.size(), 40u);
    EXPECT_EQ(first, RunCrowdedScene());
}

}  // namespace

// Bodies weaving through a grid of volumes, some leaving the cache's boxes
// far behind in one step and some lingering near an edge: after every frame
// the contacts the events describe are exactly the pairs that overlap.
TEST(Triggers, EventsTrackTheOverlapsFrameByFrame) {
    World world;
    world.AddSystem<PhysicsWorld>();
    Log log;
    constexpr int VOLUMES = 12, MOVERS = 10;
    constexpr float HALF = 1.25f, RADIUS = 0.3f;
    // The test's own copy of the volume centres, used to work out the overlaps without asking the
    // physics world.
    std::vector<glm::vec3> centres;
    for (int i = 0; i < VOLUMES; ++i) {
        GameObject* v = GameObject::Create("V" + std::to_string(i));
        centres.push_back({static_cast<float>(i % 4) * 3.0f, 0, static_cast<float>(i / 4) * 3.0f});
        v->transform()->SetPosition(centres.back());
        auto* box = v->AddComponent<BoxCollider>();
        box->size = glm::vec3(2.0f * HALF);
        box->isTrigger = true;
        v->AddComponent<TriggerLog>(log);
    }
    std::vector<GameObject*> movers;
    for (int i = 0; i < MOVERS; ++i) {
        GameObject* m = GameObject::Create("M" + std::to_string(i));
        m->transform()->SetPosition({-2.0f, 0, static_cast<float>(i) * 0.7f});
        // Kinematic bodies stay exactly where the loop puts them, so the positions used in the
        // check are the ones the test chose.
        m->AddComponent<Rigidbody>()->isKinematic = true;
        m->AddComponent<SphereCollider>()->radius = RADIUS;
        movers.push_back(m);
    }
    // Contacts that are open according to the events so far. It has to match the true overlaps
    // after every frame.
    std::set<std::pair<int, int>> told;  // (volume, mover) from the volumes' side
    size_t read = 0;  // how much of the log has been gone through
    for (int frame = 0; frame < 240; ++frame) {
        for (int i = 0; i < MOVERS; ++i) {
            // Adding the index shifts each mover's phase, so they follow the same curve but are at
            // different places on it.
            const float t = static_cast<float>(frame) * 0.05f + static_cast<float>(i);
            // Every fourth mover jumps across the grid now and then.
            const float x = (i % 4 == 0 && frame % 37 == 0) ? 20.0f : 4.5f + 6.0f * std::sin(t * 0.9f);
            movers[static_cast<size_t>(i)]->transform()->SetPosition({x, 0, 3.0f + 3.5f * std::cos(t * 0.7f)});
        }
        world.Step(1.0f / 50.0f);
        // The read position outlives the frame, so each log line is applied once, in the order it
        // was written.
        for (; read < log.size(); ++read) {
            const std::string& line = log[read];
            const bool enter = line.starts_with("enter ");
            // Cuts off "enter " (6 characters) or "exit " (5), leaving for example "V11<-M4".
            const std::string who = line.substr(enter ? 6 : 5);
            if (who[0] != 'V') continue;  // the mover's side of the same event
            const size_t arrow = who.find("<-M");
            // In "V11<-M4" the arrow is at index 3, so the volume is the 2 characters after the V,
            // giving 11, and the mover starts 3 characters past the arrow, giving 4.
            const std::pair<int, int> pair{std::stoi(who.substr(1, arrow - 1)), std::stoi(who.substr(arrow + 3))};
            // The set catches events out of turn: insert reports false if the contact is already
            // open, and erase returns 0 if it was never opened.
            if (enter)
                EXPECT_TRUE(told.insert(pair).second) << "a second " << line << " in frame " << frame;
            else
                EXPECT_EQ(told.erase(pair), 1u) << line << " without an enter, frame " << frame;
        }
        for (int v = 0; v < VOLUMES; ++v)
            for (int m = 0; m < MOVERS; ++m) {
                const glm::vec3 p = movers[static_cast<size_t>(m)]->transform()->Position();
                // Distance from the sphere's centre to the box: how far it sticks out on each
                // axis, with zero where it is within the half width. An offset of (1.45, 0, 1)
                // sticks out by (0.2, 0, 0), and 0.2 - 0.3 gives a gap of -0.1, an overlap.
                const glm::vec3 outside = glm::max(glm::abs(p - centres[static_cast<size_t>(v)]) - HALF, 0.0f);
                const float gap = glm::length(outside) - RADIUS;
                if (std::abs(gap) < 1e-3f) continue;  // touching: either answer is fair
                // Both sides are yes-or-no answers, so a missing enter and a contact that stays
                // open too long fail alike.
                EXPECT_EQ(told.count({v, m}) == 1, gap < 0.0f) << "V" << v << " M" << m << " frame " << frame;
            }
    }
}
