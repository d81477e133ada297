/*
 * Plays small hunt levels with a navigation mesh, physics and tweens, and checks how a crewmate
 * walks, works, sees bodies, dies and hands over to its ghost. Tests build the scene with the
 * CrewLevelTest helpers, usually call Run, step through time and read public fields. Two shared
 * values tell how the level went: currentPercentTask in the level manager, which finished work
 * raises, and gameState in the GameManager, which a report or completed tasks turn to GameOver.
 * Where a test needs the level to go on, it places other crewmates too far off to see the body.
 */
#include "CrewTest.h"
#include "DebugLines.h"

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/hunt/GridScan.h"
#include "game/hunt/Player.h"
#include "game/hunt/Room.h"

namespace {

constexpr glm::vec4 RED{0.9f, 0.1f, 0.1f, 1.0f};
constexpr glm::vec4 BLUE{0.1f, 0.2f, 0.9f, 1.0f};
constexpr glm::vec4 GREEN{0.1f, 0.8f, 0.2f, 1.0f};
constexpr glm::vec4 YELLOW{0.9f, 0.9f, 0.1f, 1.0f};

class CrewmateTest : public CrewLevelTest {
protected:
    void SetUp() override {
        MakeLevel(1, {RED, BLUE, GREEN, YELLOW});
        // Empty scenes, so that a level which ends has a scene of the right name to load.
        world.RegisterScene("EjectScene", [] {});
        world.RegisterScene("ReportScene", [] {});
    }
};

TEST_F(CrewmateTest, WalksItsStationsInOrderAroundWallsAndAddsEachShareAfterItsTime) {
    // A wall between the crewmate and its first station.
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    auto* block = wall->AddComponent<engine::NavMeshSource>();
    block->kind = engine::NavMeshSource::Kind::Obstacle;
    // The wall covers x from 1.8 to 2.2 and z from -3 to 3. The straight line from (0, 0, 0) to
    // (5, 0, 0) runs through it, so the crewmate has to go round one end.
    block->center = {2.0f, 1.0f, 0.0f};
    block->size = {0.4f, 2.0f, 6.0f};
    game::TaskObject* first = Station({5.0f, 0.0f, 0.0f}, 1.0f, 0.25f);
    game::TaskObject* second = Station({5.0f, 0.0f, 6.0f}, 0.5f, 0.125f);
    // The first station comes twice, which shows that the route follows list positions and does
    // not skip a station already worked.
    game::Crewmate* crewmate = MakeCrewmate({0.0f, 0.0f, 0.0f}, {first, second, first}, 3.0f);
    Run();

    // One visit to a station: when work began, when its share was added, and where the crewmate
    // stood. Times are in simulated seconds, and -1 means not yet.
    struct Work {
        float arrived = -1.0f;
        float credited = -1.0f;
        glm::vec3 where{0.0f};
    };
    std::vector<Work> works;
    float clock = 0.0f;
    float credited = 0.0f;
    bool walkedSeen = false;
    // The loop normally ends at the break after the third credit. The 30 seconds keep a stuck
    // crewmate from hanging the test, and the size limit stops it if a fourth visit begins.
    while (clock < 30.0f && works.size() <= 3) {
        // The state before the frame is kept so that a change shows. The task index is compared
        // too, because work on the next station could begin without isDoingTask being seen false
        // in between.
        const bool wasWorking = crewmate->isDoingTask;
        const int wasTask = crewmate->currentTask;
        Step();
        clock += DT;
        if (crewmate->meshAgent->velocity() != glm::vec3(0.0f)) {
            walkedSeen = true;
            EXPECT_EQ(Speed(crewmate), 1.0f);
            EXPECT_TRUE(crewmate->trail->activeSelf());
            EXPECT_FALSE(crewmate->canvasTask->activeSelf());
        }
        if (crewmate->isDoingTask && (!wasWorking || crewmate->currentTask != wasTask))
            works.push_back({clock, -1.0f, crewmate->transform()->Position()});
        // The exact comparison notices a change of the total, however small. A credit before any
        // arrival stops the test, since works.back() needs an entry.
        if (level->currentPercentTask != credited) {
            ASSERT_FALSE(works.empty());
            works.back().credited = clock;
            credited = level->currentPercentTask;
            if (works.size() == 3) break;
        }
    }
    EXPECT_TRUE(walkedSeen);
    ASSERT_EQ(works.size(), 3u);
    const game::TaskObject* order[] = {first, second, first};
    // Running totals: 0.25, then 0.25 + 0.125 = 0.375, then 0.375 + 0.25 = 0.625.
    const float shares[] = {0.25f, 0.375f, 0.625f};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // 0.5 is the agent's stopping distance and 0.05 is slack.
        EXPECT_LE(GroundDistance(works[i].where, order[i]->transform()->Position()), 0.5f + 0.05f);
        // Start and end are noticed only at frame ends, so the measured time may be off by a frame
        // at either side; 2 * DT is about 0.033 seconds.
        EXPECT_NEAR(works[i].credited - works[i].arrived, order[i]->timeToDone, 2 * DT);
    }
    EXPECT_FLOAT_EQ(level->currentPercentTask, shares[2]);

    // Finished: it stays at its last station with its display hidden.
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(level->currentPercentTask, shares[2]);
    // isDoingTask stays true after the last station, so it does not tell whether work is still
    // going on. The hidden display and the unchanged total do.
    EXPECT_TRUE(crewmate->isDoingTask);
    EXPECT_FALSE(crewmate->canvasTask->activeSelf());
    EXPECT_EQ(Speed(crewmate), -1.0f);
    EXPECT_FALSE(crewmate->trail->activeSelf());
    EXPECT_LE(GroundDistance(crewmate->transform()->Position(), first->transform()->Position()), 0.55f);
}

// The spot in front of a console may lie closer to it than an agent can
// stand; the crewmate stops where the mesh lets it and works all the same.
TEST_F(CrewmateTest, WorksAStationItCanOnlyComeNearTo) {
    engine::GameObject* console = engine::GameObject::Create("Console");
    auto* block = console->AddComponent<engine::NavMeshSource>();
    block->kind = engine::NavMeshSource::Kind::Obstacle;
    block->center = {4.0f, 0.5f, 0.0f};
    block->size = {1.0f, 1.0f, 1.0f};
    game::TaskObject* station = Station({3.4f, 0.0f, 0.0f}, 0.5f, 0.2f);  // 0.1 from its face
    game::Crewmate* crewmate = MakeCrewmate({-3.0f, 0.0f, 0.0f}, {station});
    Run();
    // The walk is at most 6.4 units, about 2.6 seconds at a speed of 2.5, and the work takes 0.5,
    // so 8 seconds leave ample time.
    Seconds(8.0f);
    EXPECT_TRUE(crewmate->isDoingTask);
    EXPECT_FLOAT_EQ(level->currentPercentTask, 0.2f);
}

TEST_F(CrewmateTest, TaskSliderFillsWhileWorking) {
    // At 0.2 the station lies within the stopping distance, so work starts in the first frames and
    // the times below measure work alone.
    game::TaskObject* station = Station({0.2f, 0.0f, 0.0f}, 2.0f, 0.1f);
    game::Crewmate* crewmate = MakeCrewmate({0.0f, 0.0f, 0.0f}, {station});
    Run();
    Step(2);
    ASSERT_TRUE(crewmate->isDoingTask) << "already at its station";
    EXPECT_TRUE(crewmate->canvasTask->activeSelf());
    Seconds(1.0f);
    const float half = crewmate->sliderTask->value();
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 1.0f);
    // Together with the second above this makes 2.1, just past the 2 seconds of work: the display
    // is gone and the share is added.
    Seconds(1.1f);
    EXPECT_FALSE(crewmate->canvasTask->activeSelf());
    EXPECT_FLOAT_EQ(level->currentPercentTask, 0.1f);
}

TEST_F(CrewmateTest, TasksReachingExactlyOneLoseTheLevelIntoTheReportScene) {
    // Two shares of 0.5 add up to exactly 1.0 in floating point, so the limit itself must count as
    // reached. The jobs differ in length, so the shares arrive one after the other.
    game::Crewmate* a = MakeCrewmate({0.0f, 0.0f, 0.0f}, {Station({2.0f, 0.0f, 0.0f}, 0.5f, 0.5f)});
    game::Crewmate* b = MakeCrewmate({0.0f, 0.0f, 5.0f}, {Station({2.0f, 0.0f, 5.0f}, 1.0f, 0.5f)});
    Run();
    while (manager->gameState == game::GameState::Running && engine::Time::time < 20.0f) Step();
    EXPECT_EQ(manager->gameState, game::GameState::GameOver);
    Step();
    EXPECT_EQ(level->currentPercentTask, 1.0f);
    EXPECT_TRUE(a->isDoingTask);
    EXPECT_TRUE(b->isDoingTask);
    // Everyone stands still while the level ends.
    EXPECT_TRUE(a->meshAgent->isStopped);
    EXPECT_TRUE(b->meshAgent->isStopped);
    Seconds(1.1f);
    EXPECT_EQ(world.ActiveSceneName(), "ReportScene");
}

// The ship's pieces outlive the level: unloading a crew at work stops its
// task tweens, not the ship's own decoration.
TEST_F(CrewmateTest, UnloadingTheLevelStopsTheCrewsWorkButNotTheShip) {
    engine::GameObject* grid = engine::GameObject::Create("Grid");
    grid->AddComponent<game::GridScan>();
    engine::DontDestroyOnLoad(grid);
    game::Crewmate* crewmate = MakeCrewmate({0.0f, 0.0f, 0.0f}, {Station({0.2f, 0.0f, 0.0f}, 2.0f, 0.1f)});
    Run();
    Step(2);
    ASSERT_TRUE(crewmate->IDTweenTask.IsActive());
    // A copy of the handle, because the crewmate goes with its scene and its fields cannot be read
    // after LoadScene.
    const engine::Tween work = crewmate->IDTweenTask;

    world.LoadScene("ReportScene");
    Step(2);
    EXPECT_FALSE(work.IsActive());
    const float z = grid->transform()->LocalPosition().z;
    Seconds(0.5f);
    // A changed z half a second later means the grid's own motion still runs. Stopping all tweens
    // on unload would freeze it.
    EXPECT_NE(grid->transform()->LocalPosition().z, z);
}

TEST_F(CrewmateTest, KillLeavesTheBodyInTheVictimsColourWhereItStood) {
    // Far enough that the victim is still walking when killed: half a second at 2.5 units a second
    // covers at most 1.25 of about 14 units.
    game::TaskObject* far = Station({10.0f, 0.0f, 10.0f}, 1.0f, 0.1f);
    game::Crewmate* victim = MakeCrewmate({0.0f, 0.0f, 0.0f}, {far});
    // About 14 units from the start, this one does not see the body, and it is the one left in the
    // count and the list after the kill.
    game::Crewmate* other = MakeCrewmate({-10.0f, 0.0f, -10.0f}, {});
    Run();
    Seconds(0.5f);
    ASSERT_NE(victim->color, other->color);
    const glm::vec3 at = victim->transform()->Position();
    ASSERT_GT(glm::length(at), 0.1f) << "killed on the way";

    victim->Die();
    EXPECT_FALSE(victim->gameObject()->activeSelf());
    ASSERT_TRUE(victim->dieObj->activeInHierarchy());
    EXPECT_EQ(victim->dieObj->transform()->Position(), at);
    auto* death = victim->dieObj->GetComponent<game::DieObj>();
    EXPECT_EQ(death->bodyRender_1->sharedMaterials[0]->color(), victim->color);
    EXPECT_EQ(death->backPack->sharedMaterials[0]->color(), victim->color);
    EXPECT_EQ(level->numCrewmate, 1);
    EXPECT_EQ(manager->listCrewmate.size(), 1u);
    // The manager's list holds ICrewmate pointers, so the crewmate is converted to that base
    // before comparing.
    EXPECT_EQ(manager->listCrewmate[0].Get(), static_cast<game::ICrewmate*>(other));
    EXPECT_FALSE(victim->mGhost->gameObject()->activeInHierarchy()) << "no ghosts below LEVEL_UNLOCK_GHOST";

    // A second landing of the same kill changes nothing.
    victim->Die();
    EXPECT_EQ(level->numCrewmate, 1);
    Seconds(2.0f);
    EXPECT_EQ(level->currentPercentTask, 0.0f);
    EXPECT_EQ(manager->gameState, game::GameState::Running);
}

TEST_F(CrewmateTest, KillBeforeTheLevelRunsHasNoEffect) {
    game::Crewmate* crewmate = MakeCrewmate({0.0f, 0.0f, 0.0f}, {});
    MakeCrewmate({5.0f, 0.0f, 0.0f}, {});
    // Run is left out on purpose. The frames let the components start, but StartGame is not
    // called, so the kill comes too early to count.
    Step(3);
    crewmate->Die();
    EXPECT_TRUE(crewmate->gameObject()->activeSelf());
    EXPECT_FALSE(crewmate->dieObj->activeSelf());
    EXPECT_EQ(level->numCrewmate, 2);
}

TEST_F(CrewmateTest, WitnessesReportOnceAndTheCameraEndsOnTheLastReporter) {
    game::Crewmate* victim = MakeCrewmate({0.0f, 0.0f, 0.0f}, {});
    // This witness is on its way to a station, so isStopped below shows that the sight of a body
    // breaks off a walk.
    game::Crewmate* first = MakeCrewmate({2.0f, 0.0f, 0.0f}, {Station({2.0f, 0.0f, 9.0f}, 1.0f, 0.1f)});
    game::Crewmate* second = MakeCrewmate({0.0f, 0.0f, -3.0f}, {});
    // About 17 units away, out of sight of the body, to show that a report does not startle the
    // whole crew.
    game::Crewmate* far = MakeCrewmate({12.0f, 0.0f, 12.0f}, {});
    Run();
    Step(2);

    victim->Die();
    Seconds(0.1f);
    for (game::Crewmate* witness : {first, second}) {
        EXPECT_TRUE(witness->isSuprise);
        EXPECT_TRUE(witness->canvasScare->gameObject()->activeSelf());
        EXPECT_TRUE(witness->waterEffect->activeSelf());
        EXPECT_TRUE(witness->meshAgent->isStopped);
        const glm::vec3 toBody = victim->dieObj->transform()->Position() - witness->transform()->Position();
        // For two unit vectors a dot product of 1 means the same direction, so the witness looks
        // straight at the body.
        EXPECT_NEAR(glm::dot(witness->transform()->Forward(), glm::normalize(toBody)), 1.0f, 1e-3f);
    }
    EXPECT_FALSE(far->isSuprise);
    EXPECT_EQ(manager->gameState, game::GameState::GameOver);
    EXPECT_EQ(manager->countGameOver, 1) << "the level ends once";

    // A reporter cannot be killed.
    first->Die();
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_FALSE(first->dieObj->activeSelf());

    // A beat standing still, then the glide.
    constexpr float BEAT = game::CameraControl::TIME_REPORT_BEAT;
    // Counted from the kill, this is 0.1 + 0.4 + BEAT seconds, and the last wait brings the total
    // to 1.1 whatever BEAT is. BEAT must stay below 0.6, or that last wait would turn negative.
    Seconds(0.4f + BEAT);
    const glm::vec3 p = second->transform()->Position();
    // The camera rests above the second witness, raised by the rig's height and set back by its
    // distance along -z.
    const glm::vec3 expected{p.x, p.y + rig->height, p.z - rig->distance};
    EXPECT_LT(glm::distance(rig->transform()->Position(), expected), 1e-3f);
    Seconds(0.6f - BEAT);
    EXPECT_EQ(world.ActiveSceneName(), "EjectScene");
}

// In the dark a crewmate sees a body only almost on the spot; one it missed
// is seen once the lights come back on. Parameter: the witness's distance.
class DarkSightTest : public CrewmateTest, public ::testing::WithParamInterface<float> {};

TEST_P(DarkSightTest, DarknessShrinksTheSightToAlmostTheSpot) {
    const float distance = GetParam();
    // The expected result comes from the constant, so the test follows a change of the radius as
    // long as the two distances stay on either side of it.
    const bool seenInTheDark = distance < game::Constant::RADIUS_RADAR_LIGHT_OFF;
    game::Crewmate* victim = MakeCrewmate({0.0f, 0.0f, 0.0f}, {});
    game::Crewmate* witness = MakeCrewmate({distance, 0.0f, 0.0f}, {});
    MakeCrewmate({-12.0f, 0.0f, 0.0f}, {});
    Run();
    Step(2);

    manager->TurnOffElec(/*autoOn=*/false);
    // Read with no Step in between: the manager's call itself changes the radius and the light.
    EXPECT_EQ(witness->radar->radius, game::Constant::RADIUS_RADAR_LIGHT_OFF);
    EXPECT_TRUE(witness->lightPoint->activeSelf());
    victim->Die();
    Seconds(0.5f);
    EXPECT_EQ(witness->isSuprise, seenInTheDark);
    // A body seen in the dark has already been reported. Only the missed one leaves something to
    // check when the lights return.
    if (seenInTheDark) return;

    manager->TurnOnElec();
    EXPECT_EQ(witness->radar->radius, game::Constant::RADIUS_RADAR_LIGHT_ON);
    EXPECT_FALSE(witness->lightPoint->activeSelf());
    // Nobody moves here. The body lies still and the radar grows over it, and that alone has to
    // count as seeing it.
    Seconds(0.1f);
    EXPECT_TRUE(witness->isSuprise);
}

// Keep these more than 0.1 away from RADIUS_RADAR_LIGHT_OFF. The body's own trigger has that
// radius, so a witness standing just outside the limit could still touch it.
INSTANTIATE_TEST_SUITE_P(Distances, DarkSightTest, ::testing::Values(0.5f, 1.5f));

TEST_F(CrewmateTest, KillButtonTargetsThisCrewmateOnlyWhileShown) {
    game::Crewmate* crewmate = MakeCrewmate({0.0f, 0.0f, 0.0f}, {});
    auto* killer = player->AddComponent<game::Player>();
    killer->SetEnabled(false);  // only its targeting is used
    Run();
    // Switched on by hand, so that the check after ShowButtonKill can tell that it hides the scare
    // display.
    crewmate->canvasScare->gameObject()->SetActive(true);

    crewmate->ShowButtonKill(killer);
    EXPECT_TRUE(crewmate->canvasHUD->gameObject()->activeSelf());
    EXPECT_FALSE(crewmate->canvasScare->gameObject()->activeSelf());
    crewmate->buttonKill->ClickKill();
    EXPECT_EQ(killer->target.Get(), crewmate->transform());

    // Cleared first, because the target left by the first click would hide whether the second
    // click does anything.
    killer->target = nullptr;
    crewmate->HideButtonKill();
    EXPECT_FALSE(crewmate->canvasHUD->gameObject()->activeSelf());
    crewmate->buttonKill->ClickKill();
    EXPECT_EQ(killer->target.Get(), nullptr);
}

TEST_F(CrewmateTest, EachCrewmateDrawsItsOwnColourMaterialAndOneHat) {
    game::Crewmate* a = MakeCrewmate({0.0f, 0.0f, 0.0f}, {});
    game::Crewmate* b = MakeCrewmate({4.0f, 0.0f, 0.0f}, {});
    // This copy of the list keeps pointers to the original materials. The Step replaces those in
    // the renderer with tinted ones, and the last check needs the originals to prove they stayed
    // white.
    const auto shared = a->bodyRender->sharedMaterials;
    Step();
    EXPECT_NE(a->color, b->color);
    // Four colours less one for each of the two crewmates leaves two, which is why a and b cannot
    // get the same one.
    EXPECT_EQ(level->colorCrewmates.size(), 2u) << "each took one for good";
    for (game::Crewmate* c : {a, b}) {
        EXPECT_EQ(c->bodyRender->sharedMaterials[0]->color(), c->color);
        // The second slot of the body is not part of the crew colour and stays white.
        EXPECT_EQ(c->bodyRender->sharedMaterials[1]->color(), glm::vec4(1.0f));
        EXPECT_EQ(c->backPack->sharedMaterials[0]->color(), c->color);
        int hats = 0;
        for (const auto& hat : c->listHats) hats += hat->activeSelf() ? 1 : 0;
        EXPECT_EQ(hats, 1);
    }
    EXPECT_EQ(shared[0]->color(), glm::vec4(1.0f));
}

TEST_F(CrewmateTest, ACrewmateBuildsOnlyTheHatItWears) {
    game::Crewmate* crewmate = MakeCrewmate({0.0f, 0.0f, 0.0f}, {});
    // With no ready hats the crewmate turns to makeHat, and it keeps what that returns in
    // listHats.
    crewmate->listHats.clear();
    std::vector<int32_t> made;
    // Notes each number it is asked for, so the size of made counts the hats that were built. The
    // hat hangs under the crewmate's own transform.
    crewmate->makeHat = [&made, head = crewmate->transform()](int32_t n) {
        made.push_back(n);
        return engine::GameObject::Create(std::to_string(n), head);
    };
    Step();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_GE(made[0], 0);
    EXPECT_LT(made[0], game::Crewmate::NUM_HATS);
    ASSERT_EQ(crewmate->listHats.size(), 1u);
    EXPECT_TRUE(crewmate->listHats[0]->activeSelf());
}

TEST_F(CrewmateTest, SlowTimeSlowsWalkWorkAndAnimationUntilNormal) {
    game::TaskObject* station = Station({0.2f, 0.0f, 0.0f}, 4.0f, 0.1f);
    game::Crewmate* crewmate = MakeCrewmate({0.0f, 0.0f, 0.0f}, {station}, 2.0f);
    Run();
    Step(2);
    // SlowTime has to reach work already under way, so the tween must be running before the call.
    ASSERT_TRUE(crewmate->IDTweenTask.IsActive());
    EXPECT_EQ(crewmate->meshAgent->speed, 2.0f);

    manager->SlowTime();
    // Walking, work and animation each keep a speed of their own, so all three are checked here
    // and again after NormalTime.
    EXPECT_EQ(crewmate->meshAgent->speed, 1.0f);
    EXPECT_EQ(crewmate->IDTweenTask.TimeScale(), game::Constant::SPEED_SLOW);
    EXPECT_EQ(crewmate->mAnim->speed, game::Constant::SPEED_SLOW);
    // At half pace these 4 seconds cover about 2 of the station's 4, so its share of 0.1 is not
    // added yet.
    Seconds(4.0f);
    EXPECT_EQ(level->currentPercentTask, 0.0f) << "half pace: not done after its time";

    manager->NormalTime();
    EXPECT_EQ(crewmate->meshAgent->speed, 2.0f);
    EXPECT_EQ(crewmate->IDTweenTask.TimeScale(), 1.0f);
    EXPECT_EQ(crewmate->mAnim->speed, 1.0f);
}

TEST_F(CrewmateTest, KilledInsideARoomLowersItsCount) {
    engine::GameObject* object = engine::GameObject::Create("Room");
    auto* volume = object->AddComponent<engine::BoxCollider>();
    volume->isTrigger = true;
    // Centred on the origin, the room reaches 4 units each way in x and z, so (1, 0, 1) lies
    // inside and 12 units away lies outside.
    volume->size = {8.0f, 3.0f, 8.0f};
    auto* room = object->AddComponent<game::Room>();
    game::Crewmate* inside = MakeCrewmate({1.0f, 0.0f, 1.0f}, {});
    game::Crewmate* outside = MakeCrewmate({12.0f, 0.0f, 0.0f}, {});
    MakeCrewmate({-12.0f, 0.0f, 0.0f}, {});
    Run();
    // The room counts by trigger, which needs some frames to notice who already stands in it.
    Step(3);
    ASSERT_EQ(room->numCremates, 1);
    ASSERT_EQ(inside->currentRoom.Get(), room);

    outside->Die();
    EXPECT_EQ(room->numCremates, 1);
    inside->Die();
    // There is no Step between the kill and this check, so the count drops within Die and does not
    // wait for the trigger to notice that someone left.
    EXPECT_EQ(room->numCremates, 0);
}

// From LEVEL_UNLOCK_GHOST every kill but the last releases the victim's ghost, which
// takes over its stations from the one it was walking to or working at.
class GhostReleaseTest : public CrewLevelTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override { MakeLevel(GetParam(), {RED, BLUE}); }
};

TEST_P(GhostReleaseTest, EveryKillButTheLastFromTheGhostsFirstLevel) {
    // One test body serves both levels: below the limit the same kill must leave the ghost hidden.
    const bool ghosts = GetParam() >= game::Constant::LEVEL_UNLOCK_GHOST;
    game::TaskObject* near = Station({0.3f, 0.0f, 0.0f}, 0.2f, 0.1f);
    // Five seconds of work leave time to kill the crewmate in the middle of its second station.
    game::TaskObject* next = Station({0.3f, 0.0f, 1.0f}, 5.0f, 0.1f);
    game::Crewmate* first = MakeCrewmate({0.0f, 0.0f, 0.0f}, {near, next, near});
    game::Crewmate* last = MakeCrewmate({-8.0f, 0.0f, -8.0f}, {});
    Run();
    while (!(first->currentTask == 1 && first->isDoingTask) && engine::Time::time < 30.0f) Step();
    ASSERT_EQ(first->currentTask, 1);
    const float before = level->currentPercentTask;
    const glm::vec3 at = first->transform()->Position();

    first->Die();
    game::Ghost* ghost = first->mGhost.Get();
    EXPECT_EQ(ghost->gameObject()->activeInHierarchy(), ghosts);
    if (ghosts) {
        // A ghost left under its crewmate would stay hidden with it, so it moves to the top of the
        // scene and keeps its place in the world.
        EXPECT_EQ(ghost->transform()->Parent(), nullptr);
        EXPECT_LT(glm::distance(ghost->transform()->Position(), at), 1e-4f);
        // The whole list is handed over together with the position in it, not just what is left;
        // index 1 is the station that was interrupted.
        ASSERT_EQ(ghost->listTask.size(), 3u);
        EXPECT_EQ(ghost->listTask[1].Get(), next);
        EXPECT_EQ(ghost->currentTask, 1);
    }
    // Six seconds outlast the 5 that the job at the second station takes, so a work tween that
    // survived the kill would show as an extra 0.1.
    Seconds(6.0f);
    EXPECT_EQ(level->currentPercentTask, before) << "the interrupted work adds nothing";

    // With nobody left to kill, no ghost is released on either level, and it stays under its
    // crewmate.
    last->Die();
    EXPECT_FALSE(last->mGhost->gameObject()->activeInHierarchy());
    EXPECT_EQ(last->mGhost->transform()->Parent(), last->transform());
}

// The levels just below and at the limit, so a limit off by one fails in one of the two cases.
INSTANTIATE_TEST_SUITE_P(Levels, GhostReleaseTest,
                         ::testing::Values(game::Constant::LEVEL_UNLOCK_GHOST - 1, game::Constant::LEVEL_UNLOCK_GHOST));

// A crewmate its scene forgot to wire stays out of play and says why in a
// debug line; nothing it meets breaks on the missing part.
struct Unwired {
    // The name to look for in the debug line. A clear function takes one part away.
    const char* field;
    void (*clear)(game::Crewmate&);
};

// GoogleTest finds this by the type's namespace, so it must stay beside Unwired. Failures then
// show the field's name and not raw bytes.
void PrintTo(const Unwired& u, std::ostream* out) { *out << u.field; }

class UnwiredCrewmateTest : public CrewLevelTest, public ::testing::WithParamInterface<Unwired> {
protected:
    void SetUp() override { MakeLevel(game::Constant::LEVEL_UNLOCK_GHOST, {RED, BLUE}); }
};

TEST_P(UnwiredCrewmateTest, IsTurnedOffWithADebugLineAndBreaksNothing) {
    game::Crewmate* crewmate = MakeCrewmate({0.0f, 0.0f, 0.0f}, {Station({3.0f, 0.0f, 0.0f}, 0.2f, 0.5f)});
    crewmate->gameObject()->name = "Crewmate7";
    // The part is taken away after the crewmate is built and before its first frame, the way a
    // scene with an empty field would load. DebugLines is created before Run so that it catches
    // what start-up writes.
    GetParam().clear(*crewmate);
    auto* killer = player->AddComponent<game::Player>();
    killer->SetEnabled(false);  // only its targeting is used
    DebugLines lines;
    Run();
    const std::string text = lines.Text();
    EXPECT_FALSE(crewmate->enabled());
    EXPECT_NE(text.find("game::Crewmate on \"Crewmate7\" is turned off:"), std::string::npos) << text;
    EXPECT_NE(text.find(GetParam().field), std::string::npos) << text;

    // The player's touch, a body in its sight, a kill.
    crewmate->ShowButtonKill(killer);
    // The pointer is tested first, so the check also holds for a crewmate that has no canvasHUD.
    EXPECT_FALSE(crewmate->canvasHUD && crewmate->canvasHUD->gameObject()->activeSelf());
    crewmate->HideButtonKill();
    // A spare death object, one unit away, stands in for another victim. A crewmate in play would
    // see it and end the level.
    engine::GameObject* corpse = MakeDeathObject();
    corpse->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    corpse->SetActive(true);
    Seconds(1.0f);
    crewmate->Die();

    EXPECT_EQ(manager->gameState, game::GameState::Running) << "it reports nothing";
    EXPECT_EQ(level->currentPercentTask, 0.0f) << "it works nothing";
    EXPECT_LT(glm::length(crewmate->transform()->Position()), 1e-4f) << "it walks nowhere";
}

// dieObj comes twice: once null, once as an object without a DieObj component. Both must be
// reported under the same field name.
INSTANTIATE_TEST_SUITE_P(
    Fields, UnwiredCrewmateTest,
    ::testing::Values(Unwired{"mGhost", [](game::Crewmate& c) { c.mGhost = nullptr; }},
                      Unwired{"dieObj", [](game::Crewmate& c) { c.dieObj = nullptr; }},
                      Unwired{"dieObj", [](game::Crewmate& c) { c.dieObj = engine::GameObject::Create("NoDieObj"); }},
                      Unwired{"buttonKill", [](game::Crewmate& c) { c.buttonKill = nullptr; }},
                      Unwired{"meshAgent", [](game::Crewmate& c) { c.meshAgent = nullptr; }},
                      Unwired{"radar", [](game::Crewmate& c) { c.radar = nullptr; }},
                      Unwired{"mAnim", [](game::Crewmate& c) { c.mAnim = nullptr; }}));

TEST_F(CrewmateTest, WithoutItsLooksACrewmatePlaysOnQuietly) {
    game::Crewmate* crewmate = MakeCrewmate({0.0f, 0.0f, 0.0f}, {Station({0.3f, 0.0f, 0.0f}, 0.2f, 0.25f)});
    MakeCrewmate({-8.0f, 0.0f, -8.0f}, {});
    // makeHat is not set either, so this crewmate goes without a hat.
    crewmate->listHats.clear();
    crewmate->canvasScare = nullptr;
    crewmate->waterEffect = nullptr;
    crewmate->trail = nullptr;
    crewmate->lightPoint = nullptr;
    DebugLines lines;
    Run();
    Seconds(1.0f);
    // Turning the lights off touches lightPoint, which is null here, and the walk and kill use
    // other missing parts. Unlike the fields in the test above, these must not take the crewmate
    // out of play.
    manager->TurnOffElec(/*autoOn=*/false);
    EXPECT_EQ(lines.Text().find("turned off"), std::string::npos);
    EXPECT_TRUE(crewmate->enabled());
    EXPECT_FLOAT_EQ(level->currentPercentTask, 0.25f);
    crewmate->Die();
    // The kill still leaves a body, so the parts cleared above matter to looks and not to the
    // rules.
    EXPECT_TRUE(crewmate->dieObj->activeSelf());
}

}  // namespace
