#include "CrewTest.h"

#include <algorithm>
#include <map>
#include <vector>

#include "content/levels/CrewTimeline.h"
#include "content/levels/LevelData.h"
#include "content/scenes/HuntScene.h"
#include "content/scenes/ShipRooms.h"
#include "OneTimeNotes.h"

namespace {

// A shipped level on the ship's real rooms, with no killer at work and no
// body to find: the crew walks and works until its tasks lose the level.
class ShipCrewTest : public CrewTest, public ::testing::WithParamInterface<int> {
protected:
    static constexpr float LIMIT = 300.0f;
    // Agents accelerate, turn and step round each other; the forecast's
    // straight walk at full speed is a little quicker.
    static constexpr float FORECAST_SLACK = 1.25f;
    static constexpr float FORECAST_EXTRA = 3.0f;

    // The distances each crewmate walks to its stations, along the mesh.
    std::vector<std::vector<float>> Legs(const std::vector<game::Crewmate*>& crew) {
        auto* mesh = world.GetSystem<engine::NavMesh>();
        std::vector<std::vector<float>> legs;
        for (const game::Crewmate* c : crew) {
            std::vector<float> lengths;
            glm::vec3 at = c->transform()->Position();
            for (const auto& station : c->listTask) {
                const glm::vec3 to = station->transform()->Position();
                std::vector<glm::vec3> corners;
                mesh->CalculatePath(at, to, corners);
                float length = 0.0f;
                for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
                lengths.push_back(length);
                at = to;
            }
            legs.push_back(lengths);
        }
        return legs;
    }
};

TEST_P(ShipCrewTest, CrewWorksItsListsWithoutGettingStuckUntilTheTasksAreDone) {
    content::ShipRooms::Build(*manager, manager->transform());
    auto data = content::LevelData::Load(GetParam());
    ASSERT_TRUE(data);
    data->bodies.clear();
    content::HuntScene::Build(*data);
    Step();
    CloseOneTimeNotes(world);
    manager->StartGame();
    std::vector<game::Crewmate*> crew = world.FindObjectsOfType<game::Crewmate>();
    ASSERT_EQ(static_cast<int>(crew.size()), data->numCrewmate);
    // The level file lists the crew in the order the scene builds them.
    const content::CrewTimeline forecast(*data, Legs(crew));
    ASSERT_TRUE(forecast.TimeToFull());

    std::map<const game::Crewmate*, float> standingShort;
    float longestShort = 0.0f;
    float clock = 0.0f;
    while (manager->gameState == game::GameState::Running && clock < LIMIT) {
        Step();
        clock += DT;
        for (const game::Crewmate* c : crew) {
            const bool waiting = !c->isDoingTask && c->meshAgent->velocity() == glm::vec3(0.0f);
            float& t = standingShort[c];
            t = waiting ? t + DT : 0.0f;
            longestShort = std::max(longestShort, t);
        }
    }
    EXPECT_EQ(manager->gameState, game::GameState::GameOver);
    EXPECT_GE(game::LevelManager::Instance->currentPercentTask, 1.0f - 1e-5f);
    EXPECT_LT(longestShort, 1.0f) << "a crewmate stood short of its station";
    EXPECT_LE(clock, *forecast.TimeToFull() * FORECAST_SLACK + FORECAST_EXTRA)
        << "forecast " << *forecast.TimeToFull() << " s";
}

INSTANTIATE_TEST_SUITE_P(Levels, ShipCrewTest, ::testing::Values(41, 90));

}  // namespace
