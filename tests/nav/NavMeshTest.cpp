#include <vector>

#include <gtest/gtest.h>

#include "NavScene.h"

using namespace engine;

namespace {

TEST(NavMeshBuild, FloorsAreWalkableAndWallsKeepTheirDistance) {
    NavScene s;
    s.Room(0, 0, "");
    NavMeshHit hit;
    ASSERT_TRUE(s.nav.SamplePosition({0, 1, 0}, 2.0f, hit));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.15f);
    // Next to a wall the nearest walkable point is an agent's radius off it.
    ASSERT_TRUE(s.nav.SamplePosition({4.85f, 0, 0}, 2.0f, hit));
    EXPECT_LT(hit.position.x, 4.9f - s.nav.settings().agentRadius + 0.1f);
    EXPECT_GT(hit.position.x, 4.9f - s.nav.settings().agentRadius - 0.2f);
    // Nothing on top of a wall.
    EXPECT_FALSE(s.nav.SamplePosition({0, 2.5f, 5.0f}, 0.4f, hit));
}

TEST(NavMeshBuild, DoorwaysJoinRooms) {
    NavScene s;
    s.FiveRooms();
    EXPECT_TRUE(s.nav.IsReachable({0, 0, 0}, {40, 0, 3}));
    std::vector<glm::vec3> corners;
    ASSERT_TRUE(s.nav.CalculatePath({0, 0, 3}, {40, 0, 3}, corners));
    for (const glm::vec3& c : corners) EXPECT_NEAR(c.z, 0.0f, 3.5f);  // through the doorways
}

TEST(NavMeshBuild, RebuildsWhenWhatIsActiveChanges) {
    NavScene s;
    s.Room(0, 0, "E");
    GameObject* next = s.Room(10, 0, "W");
    // A door that closes the doorway when active.
    GameObject* door = s.Wall({5, 0, -1}, {5, 0, 1});
    EXPECT_FALSE(s.nav.IsReachable({0, 0, 0}, {10, 0, 0}));
    door->SetActive(false);
    EXPECT_TRUE(s.nav.IsReachable({0, 0, 0}, {10, 0, 0}));
    next->SetActive(false);
    NavMeshHit hit;
    EXPECT_FALSE(s.nav.SamplePosition({10, 0, 0}, 1.0f, hit));
    // A level places its rooms after activating them.
    next->SetActive(true);
    next->transform()->SetPosition({0, 0, 30});
    EXPECT_TRUE(s.nav.SamplePosition({0, 0, 30}, 1.0f, hit));
    EXPECT_FALSE(s.nav.SamplePosition({10, 0, 0}, 1.0f, hit));
}

// What a source's box depends on, changed in turn: its own size (no
// transform moves), then its parent's pose.
TEST(NavMeshBuild, RebuildsWhenASourcesBoxChangesWhateverChangedIt) {
    NavScene s;
    GameObject* holder = GameObject::Create("Holder");
    GameObject* floor = s.Floor({0, 0, 0}, {4, 0, 4}, holder->transform());
    NavMeshHit hit;
    EXPECT_FALSE(s.nav.SamplePosition({5, 0, 0}, 0.5f, hit));
    floor->GetComponent<NavMeshSource>()->size.x = 12.0f;
    EXPECT_TRUE(s.nav.SamplePosition({5, 0, 0}, 0.5f, hit));
    holder->transform()->SetPosition({0, 0, 20});
    EXPECT_FALSE(s.nav.SamplePosition({5, 0, 0}, 0.5f, hit));
    EXPECT_TRUE(s.nav.SamplePosition({5, 0, 20}, 0.5f, hit));
}

TEST(NavMeshBuild, AgentsKeepWalkingAcrossARebuild) {
    NavScene s;
    s.Room(0, 0, "");
    NavMeshAgent* a = s.Agent("Crew", {-4, 0, 0});
    a->SetDestination({4, 0, 0});
    s.world.RunSeconds(0.5f);
    const float x = NavScene::Where(a).x;
    s.Room(0, 20, "");  // another room comes in
    s.world.RunSeconds(4.0f);
    EXPECT_GT(x, -3.9f);
    EXPECT_LT(NavScene::FlatDistance(NavScene::Where(a), {4, 0, 0}), 0.31f);
}

}  // namespace
