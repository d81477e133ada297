/*
 * Walks navigation agents through small rooms in simulated time and checks where they end up, how
 * fast they go and when they stand still. Each test has its own NavScene: it lays the geometry,
 * adds agents, gives them destinations, then steps the world. A change made to an agent mid-walk
 * (stop flag, reset path, new position) is followed by a step before its effect is read. Standing
 * still is checked with exact equality, while distances and speeds on the move get tolerances.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "NavScene.h"

using namespace engine;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Steps until every agent has arrived (within its stopping distance of its
// station, standing still) or the time runs out; returns the seconds taken.
float WalkUntilArrived(NavScene& s, const std::vector<NavMeshAgent*>& agents,
                       const std::vector<glm::vec3>& stations, float limit) {
    // Simulated seconds, not wall time. A timeout returns a value of at least `limit`, which is
    // why callers check that the result is below the limit they passed.
    float t = 0.0f;
    for (; t < limit; t += FRAME) {
        s.world.Step(FRAME);
        bool all = true;
        // Stations pair with agents by index, so `stations` needs at least as many entries. Zero
        // velocity alone would also match an agent that has not set off, and distance alone one
        // still rolling past, so both are required in the same step.
        for (size_t i = 0; i < agents.size(); ++i)
            all = all && glm::length(agents[i]->velocity()) == 0.0f &&
                  glm::distance(NavScene::Where(agents[i]), stations[i]) <= agents[i]->stoppingDistance + 1e-3f;
        if (all) return t;
    }
    return t;
}

// One room split by a wall from the south side up to 1.5 short of the north.
struct SplitRoom : testing::Test {
    NavScene s;
    SplitRoom() {
        s.Room(0, 0, "");
        s.Wall({0, 0, -5}, {0, 0, 3.5f});
    }
};

TEST_F(SplitRoom, AgentReachesAStationBehindTheWallAndStops) {
    NavMeshAgent* a = s.Agent("Crew", {-3, 0, -3}, 0.5f);
    const glm::vec3 station(3, 0, -3);
    ASSERT_TRUE(a->SetDestination(station));
    bool crossed = false;
    float t = 0.0f;
    // Arrival is tested before each step, so the loop ends on the first standstill within 0.5 of
    // the station, or after 10 simulated seconds.
    for (; t < 10.0f && !(glm::length(a->velocity()) == 0.0f && glm::distance(NavScene::Where(a), station) <= 0.5f);
         t += FRAME) {
        s.world.Step(FRAME);
        const glm::vec3 p = NavScene::Where(a);
        // The wall is 0.2 thick around x 0, so its face is at 0.1. Nine tenths of the radius
        // leaves slack for brushing past: with a radius of 0.3, a centre closer than 0.37 to x 0
        // counts as crossing. Beyond z 3.5 the wall has ended and the agent may pass.
        crossed = crossed || (p.z < 3.5f && std::abs(p.x) < 0.1f + a->radius * 0.9f);
    }
    EXPECT_FALSE(crossed) << "walked through the wall";
    // The direct line is 6 long, but the way round the wall's end at z 3.5 is about 14.3, so this
    // also bounds the time lost to the detour.
    EXPECT_LT(t, 8.0f);
    EXPECT_LE(glm::distance(NavScene::Where(a), station), 0.5f);
    EXPECT_EQ(a->velocity(), glm::vec3(0.0f));
    EXPECT_LE(a->remainingDistance(), 0.5f);
    const glm::vec3 stood = NavScene::Where(a);
    s.world.RunSeconds(2.0f);
    EXPECT_EQ(NavScene::Where(a), stood);  // and stays put
}

TEST_F(SplitRoom, PathGoesRoundTheWall) {
    std::vector<glm::vec3> corners;
    ASSERT_TRUE(s.nav.CalculatePath({-3, 0, -3}, {3, 0, -3}, corners));
    // Two points would be a straight line through the wall; a third means the route bends.
    ASSERT_GE(corners.size(), 3u);
    EXPECT_NEAR(NavScene::FlatDistance(corners.back(), {3, 0, -3}), 0.0f, 1e-3f);
    for (const glm::vec3& c : corners) {
        // Corners out at x -3 and 3 are the ends of the route and may lie at any z; the check is
        // for those beside the wall.
        if (std::abs(c.x) < 0.5f) {
            EXPECT_GT(c.z, 3.5f);  // turns round the wall's end
        }
    }
    EXPECT_TRUE(s.nav.IsReachable({-3, 0, -3}, {3, 0, 3}));
}

struct OneRoom : testing::Test {
    NavScene s;
    OneRoom() { s.Room(0, 0, ""); }
};

TEST_F(OneRoom, StoppedFlagHoldsTheAgentUntilCleared) {
    NavMeshAgent* a = s.Agent("Crew", {-4, 0, 0});
    const glm::vec3 station(4, 0, 0);
    a->SetDestination(station);
    s.world.RunSeconds(1.0f);
    a->isStopped = true;
    s.world.Step(FRAME);
    const glm::vec3 held = NavScene::Where(a);
    // Still well short of the station at x 4, so the standstill comes from the flag and not from
    // arriving.
    EXPECT_LT(held.x, 2.0f);
    EXPECT_EQ(a->velocity(), glm::vec3(0.0f));
    s.world.RunSeconds(2.0f);
    EXPECT_EQ(NavScene::Where(a), held);
    // No new SetDestination follows: the destination has to survive the stop.
    a->isStopped = false;
    EXPECT_LT(WalkUntilArrived(s, {a}, {station}, 5.0f), 5.0f);
}

TEST_F(OneRoom, SpeedChangeMidWalkTakesEffect) {
    NavMeshAgent* a = s.Agent("Crew", {-4.5f, 0, 0});
    a->speed = 1.0f;
    // High enough that speed changes are over almost at once: going from 1 to 3 takes 2 / 50 =
    // 0.04 s, well inside the 0.25 s allowed below. Distance covered in a second then equals the
    // speed.
    a->acceleration = 50.0f;
    a->SetDestination({4.5f, 0, 0});
    s.world.RunSeconds(1.0f);
    const float x0 = NavScene::Where(a).x;
    s.world.RunSeconds(1.0f);
    EXPECT_NEAR(NavScene::Where(a).x - x0, 1.0f, 0.1f);
    a->speed = 3.0f;  // as slow time ends
    s.world.RunSeconds(0.25f);
    EXPECT_NEAR(glm::length(a->velocity()), 3.0f, 0.1f);
    const float x1 = NavScene::Where(a).x;
    s.world.RunSeconds(1.0f);
    EXPECT_NEAR(NavScene::Where(a).x - x1, 3.0f, 0.2f);
}

TEST_F(OneRoom, EightAgentsCrossingReachTheirStations) {
    std::vector<NavMeshAgent*> agents;
    std::vector<glm::vec3> stations;
    for (int i = 0; i < 8; ++i) {
        // Lanes run from -3.5 to 3.5, one apart. Agent 0 goes from z -3.5 to z 3.5, and all eight
        // straight lines meet at the room's centre at about the same time.
        const float lane = -3.5f + static_cast<float>(i);
        agents.push_back(s.Agent("Crew" + std::to_string(i), {-3.5f, 0, lane}));
        stations.push_back({3.5f, 0, -lane});  // every path crosses every other
        agents.back()->SetDestination(stations.back());
    }
    EXPECT_LT(WalkUntilArrived(s, agents, stations, 20.0f), 20.0f);
}

TEST_F(OneRoom, AgentsWalkAroundEachOther) {
    NavMeshAgent* a = s.Agent("A", {-4, 0, 0});
    NavMeshAgent* b = s.Agent("B", {4, 0, 0});
    // The small z offsets keep the two from meeting exactly head on.
    a->SetDestination({4, 0, 0.05f});
    b->SetDestination({-4, 0, -0.05f});
    float closest = 100.0f;
    for (float t = 0; t < 8.0f; t += FRAME) {
        s.world.Step(FRAME);
        closest = std::min(closest, NavScene::FlatDistance(NavScene::Where(a), NavScene::Where(b)));
    }
    EXPECT_GT(closest, (a->radius + b->radius) * 0.8f);
    // The default stopping distance of 0.3 plus the 0.05 offset of the real destination from this
    // point.
    EXPECT_LT(NavScene::FlatDistance(NavScene::Where(a), {4, 0, 0}), 0.35f);
    EXPECT_LT(NavScene::FlatDistance(NavScene::Where(b), {-4, 0, 0}), 0.35f);
}

// A standing agent is an obstacle the walkers keep clear of, never one
// they push aside.
TEST_F(OneRoom, WalkersGoRoundAStandingAgentWithoutShovingIt) {
    NavMeshAgent* standing = s.Agent("Standing", {0, 0, 0});
    NavMeshAgent* walker = s.Agent("Walker", {-4, 0, 0.05f});
    // One step before the position is recorded, so that settling onto the mesh is not mistaken for
    // a shove by the exact comparison below.
    s.world.Step(FRAME);
    const glm::vec3 stood = NavScene::Where(standing);
    const glm::vec3 station(4, 0, 0);
    walker->SetDestination(station);
    float closest = 100.0f;
    for (float t = 0; t < 6.0f; t += FRAME) {
        s.world.Step(FRAME);
        ASSERT_EQ(NavScene::Where(standing), stood);
        closest = std::min(closest, NavScene::FlatDistance(NavScene::Where(walker), stood));
    }
    EXPECT_GT(closest, (walker->radius + standing->radius) * 0.8f);
    EXPECT_LT(NavScene::FlatDistance(NavScene::Where(walker), station), 0.35f);
}

TEST_F(OneRoom, AgentFacesTheWayItWalks) {
    NavMeshAgent* a = s.Agent("Crew", {-4, 0, 0});
    // Starts at a right angle to the walk along +x, so the final facing must come from walking.
    a->transform()->SetForward({0, 0, -1});
    a->SetDestination({4, 0, 0});
    s.world.RunSeconds(1.5f);
    EXPECT_GT(a->transform()->Forward().x, 0.99f);
}

TEST_F(OneRoom, MovingTheObjectPlacesTheAgentThere) {
    NavMeshAgent* a = s.Agent("Crew", {-4, 0, -4});
    const glm::vec3 station(4, 0, 4);
    a->SetDestination(station);
    s.world.RunSeconds(0.5f);
    a->transform()->SetPosition({3, 0, 3});
    s.world.Step(FRAME);
    EXPECT_LT(NavScene::FlatDistance(NavScene::Where(a), {3, 0, 3}), 0.2f);
    // The old destination still holds after the move: about 1.4 remains from the new place,
    // against 11.3 from the start.
    EXPECT_LT(WalkUntilArrived(s, {a}, {station}, 2.0f), 2.0f);
}

TEST_F(OneRoom, ResetPathStopsTheAgent) {
    NavMeshAgent* a = s.Agent("Crew", {-4, 0, 0});
    a->SetDestination({4, 0, 0});
    s.world.RunSeconds(0.5f);
    a->ResetPath();
    s.world.Step(FRAME);
    const glm::vec3 p = NavScene::Where(a);
    s.world.RunSeconds(1.0f);
    EXPECT_EQ(NavScene::Where(a), p);
    EXPECT_FALSE(a->hasPath());
}

class StoppingDistance : public testing::TestWithParam<float> {};

TEST_P(StoppingDistance, AgentStopsWithinItAndSaysSo) {
    NavScene s;
    s.Room(0, 0, "");
    NavMeshAgent* a = s.Agent("Crew", {-4, 0, 1}, GetParam());
    const glm::vec3 station(3, 0, -1);
    a->SetDestination(station);
    s.world.RunSeconds(4.0f);
    const float d = glm::distance(NavScene::Where(a), station);
    EXPECT_LE(d, GetParam() + 0.05f);
    // With a stopping distance of 1.5 the agent must rest between 1.2 and 1.55 away. For 0 this
    // lower bound is negative and always holds.
    EXPECT_GT(d, GetParam() - 0.3f);  // not long before it
    EXPECT_EQ(a->velocity(), glm::vec3(0.0f));
    EXPECT_LE(a->remainingDistance(), GetParam());
    // Arriving keeps the path, unlike ResetPath.
    EXPECT_TRUE(a->hasPath());
    EXPECT_FALSE(a->pathPending());
}

INSTANTIATE_TEST_SUITE_P(Nav, StoppingDistance, testing::Values(0.0f, 0.5f, 1.5f));

// Where an agent starts decides whether it can walk at all.
struct PlacementCase {
    // Used as the test's name suffix, so it must be unique and made of characters GoogleTest
    // accepts there.
    const char* name;
    glm::vec3 start;
    bool walks;
};

class Placement : public testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, SnapsOrStandsStill) {
    NavScene s;
    s.Room(0, 0, "");
    NavMeshAgent* a = s.Agent("Crew", GetParam().start);
    const glm::vec3 station(0, 0, 3);
    a->SetDestination(station);
    // A case that cannot walk uses up the full 5 seconds here, so the exact position check below
    // covers that whole time.
    const float t = WalkUntilArrived(s, {a}, {station}, 5.0f);
    if (GetParam().walks) {
        EXPECT_LT(t, 5.0f);
        EXPECT_TRUE(a->isOnNavMesh());
    } else {
        EXPECT_FALSE(a->isOnNavMesh());
        EXPECT_EQ(NavScene::Where(a), GetParam().start);
        EXPECT_EQ(a->velocity(), glm::vec3(0.0f));
    }
}

// The room's floor spans -5 to 5. The wall case starts at z -4.9, the south wall's inner face,
// nearer than the mesh comes to a wall; the far case is 35 beyond the floor on both axes.
const PlacementCase PLACEMENT_CASES[] = {
    {"OnTheMesh", {0, 0, -3}, true},
    {"AboveTheFloor", {0, 0.8f, -3}, true},
    {"InsideAWallIsSnappedOut", {0, 0, -4.9f}, true},
    {"FarFromAnyMeshStandsStill", {40, 0, 40}, false},
};

INSTANTIATE_TEST_SUITE_P(Nav, Placement, testing::ValuesIn(PLACEMENT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Destinations, UnreachableDestinationLeadsToTheNearestReachablePoint) {
    NavScene s;
    s.Room(0, 0, "");
    // Spans x 5.4 to 15.4, leaving a 0.4 gap after the first room's edge at 5, so x 9 is on a
    // floor that cannot be walked to.
    s.Room(10.4f, 0, "");  // sealed, beside the first
    NavMeshAgent* a = s.Agent("Crew", {-3, 0, 2});
    // Accepted although IsReachable is false for the same points: the destination is on the mesh,
    // merely cut off.
    ASSERT_TRUE(a->SetDestination({9, 0, 2}));
    s.world.RunSeconds(6.0f);
    const glm::vec3 p = NavScene::Where(a);
    EXPECT_GT(p.x, 4.0f);  // went up to the shared wall
    EXPECT_LT(p.x, 5.0f);  // and not through it
    EXPECT_NEAR(p.z, 2.0f, 0.3f);
    EXPECT_EQ(a->velocity(), glm::vec3(0.0f));
    EXPECT_FALSE(s.nav.IsReachable({-3, 0, 2}, {9, 0, 2}));
}

TEST(Destinations, DestinationFarOffTheMeshIsRefused) {
    NavScene s;
    s.Room(0, 0, "");
    NavMeshAgent* a = s.Agent("Crew", {0, 0, 0});
    s.world.Step(FRAME);
    // Unlike a cut-off room, this point has no mesh anywhere near it, and the refusal must leave
    // the agent where it stood.
    EXPECT_FALSE(a->SetDestination({100, 0, 100}));
    s.world.RunSeconds(1.0f);
    EXPECT_LT(NavScene::FlatDistance(NavScene::Where(a), {0, 0, 0}), 1e-4f);
}

TEST(Destinations, WithoutAnyMeshNothingMovesOrCrashes) {
    NavScene s;
    // No room was laid, so there is no floor to build a mesh from and the agent must keep its
    // exact starting position.
    NavMeshAgent* a = s.Agent("Crew", {1, 0, 1});
    EXPECT_FALSE(a->SetDestination({3, 0, 3}));
    s.world.RunSeconds(0.5f);
    EXPECT_EQ(NavScene::Where(a), glm::vec3(1, 0, 1));
    NavMeshHit hit;
    EXPECT_FALSE(s.nav.SamplePosition({0, 0, 0}, 5.0f, hit));
}

}  // namespace
