/*
 * Follows a ghost from its crewmate's death through waking, floating to stations and working them,
 * and checks when the notes announcing ghosts and the light switch appear. The station tests read
 * progress from the level's task percentage, and time their waits from WAKE_DELAY, ARRIVAL, the
 * ghost's speed and twice each station's own time. The arrival cases drive a ghost directly, frame
 * by frame, with no crewmate dying first. The note tests load a small scene for several level
 * numbers in turn and rely on the stored preferences carrying over from one load to the next.
 */
#include <cmath>
#include <string>

#include "CrewTest.h"
#include "engine/core/Time.h"
#include "engine/services/PrefStore.h"
#include "game/screens/GhostPopup.h"
#include "game/screens/TurnOffLightPopup.h"

namespace {

using game::Constant;
using game::Ghost;

const glm::vec4 RED{1, 0, 0, 1}, BLUE{0, 0, 1, 1};

class GhostTest : public CrewLevelTest {
protected:
    static constexpr float GHOST_SPEED = 3.0f;
    // Only the level is made here. Each test places its stations and crewmates first and then
    // calls Run itself.
    void SetUp() override { MakeLevel(Constant::LEVEL_UNLOCK_GHOST, {RED, BLUE}); }

    // Kills `victim` once it works station `task`; returns its ghost.
    Ghost* KillAtWork(game::Crewmate* victim, int task) {
        while (!(victim->currentTask == task && victim->isDoingTask) && engine::Time::time < 30.0f) Step();
        // The wait above gives up at 30 seconds of game time, so a crewmate that never gets to its
        // station cannot hang the test; this check then reports which station it was on.
        EXPECT_EQ(victim->currentTask, task);
        victim->Die();
        return victim->mGhost.Get();
    }
};

// The ghost takes the station its crewmate was working at, works it again
// from the start at half pace, then floats on to the next one and works
// that too, adding each station's share.
TEST_F(GhostTest, WorksTheRemainingStationsAtHalfPaceAndAddsTheirShares) {
    game::TaskObject* first = Station({0.0f, 0.0f, 0.0f}, 1.0f, 0.1f);
    game::TaskObject* second = Station({6.0f, 0.0f, 0.0f}, 2.0f, 0.2f);
    game::Crewmate* victim = MakeCrewmate({0.0f, 0.0f, 0.0f}, {first, second}, GHOST_SPEED);
    // This crewmate has no stations, so the shares counted below come from the victim and its
    // ghost alone.
    MakeCrewmate({-10.0f, 0.0f, -10.0f}, {});
    Run();
    // Half of the first station's one second, so the crewmate dies before its share is added.
    Seconds(0.5f);
    Ghost* ghost = KillAtWork(victim, 0);
    const glm::vec3 diedAt = victim->transform()->Position();

    Seconds(Ghost::WAKE_DELAY - 0.1f);
    EXPECT_FALSE(ghost->isDoingTask) << "it hangs where its crewmate died until it wakes";
    EXPECT_LT(glm::distance(ghost->transform()->Position(), diedAt), 1e-4f);
    // Crosses the waking moment: from 0.1 seconds before it to 0.1 after, which leaves the ghost
    // about 0.1 seconds into its work.
    Seconds(0.2f);
    EXPECT_TRUE(ghost->isDoingTask);
    EXPECT_TRUE(ghost->canvasTask->activeSelf());

    // At half pace the one-second station takes 2.0 seconds. With 0.1 already done, 1.8 more makes
    // 1.9, so the bar is nearly full and the share is still to come; the next 0.2 carries it past
    // the end.
    Seconds(2.0f * first->timeToDone - 0.2f);
    EXPECT_FLOAT_EQ(level->currentPercentTask, 0.0f) << "the interrupted work counted nothing, and half pace is slower";
    EXPECT_GT(ghost->sliderTask->value(), 0.8f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(level->currentPercentTask, first->percent);
    EXPECT_EQ(ghost->currentTask, 1);
    EXPECT_FALSE(ghost->canvasTask->activeSelf());

    // Six units at its speed, working from half a unit short.
    Seconds((6.0f - Ghost::ARRIVAL) / GHOST_SPEED + 0.1f);
    // 5.5 units at 3 a second take about 1.83 seconds, and the wait adds a little slack. The
    // checks after this mean nothing unless the ghost has arrived, hence the assert.
    ASSERT_TRUE(ghost->isDoingTask);
    // One frame at this speed covers 3 / 60 = 0.05 units, so the tolerance allows for stopping up
    // to a step inside the window.
    EXPECT_NEAR(ghost->transform()->Position().x, 6.0f - Ghost::ARRIVAL, 0.1f);
    Seconds(2.0f * second->timeToDone);
    EXPECT_FLOAT_EQ(level->currentPercentTask, first->percent + second->percent);
    EXPECT_TRUE(ghost->isDoingTask) << "it stays at its last station";
    // At the last station isDoingTask stays true after the work is over, so the hidden bar is what
    // shows that nothing is under way.
    EXPECT_FALSE(ghost->canvasTask->activeSelf());
    // Longer than the 4 seconds a second pass here would take, so a share added twice would show
    // up.
    Seconds(5.0f);
    EXPECT_FLOAT_EQ(level->currentPercentTask, first->percent + second->percent);
}

TEST_F(GhostTest, TheGhostOfACrewmateThatHadFinishedWorksItsLastStationOnceMore) {
    game::TaskObject* only = Station({0.0f, 0.0f, 0.0f}, 0.5f, 0.1f);
    game::Crewmate* victim = MakeCrewmate({0.0f, 0.0f, 0.0f}, {only});
    MakeCrewmate({-10.0f, 0.0f, -10.0f}, {});
    Run();
    Seconds(1.0f);
    // One second is ample for the half-second station, which proves that the crewmate finished and
    // was paid before it dies.
    ASSERT_FLOAT_EQ(level->currentPercentTask, only->percent);
    victim->Die();

    Seconds(Ghost::WAKE_DELAY + 2.0f * only->timeToDone + 0.1f);
    // The crewmate's 0.1 and the ghost's 0.1 both count, giving 0.2 from a single station.
    EXPECT_FLOAT_EQ(level->currentPercentTask, 2.0f * only->percent);
}

TEST_F(GhostTest, ItDoesNotFloatWhileTheLevelIsNotRunningButItsWorkGoesOn) {
    game::TaskObject* near = Station({0.0f, 0.0f, 0.0f}, 1.0f, 0.1f);
    game::TaskObject* far = Station({8.0f, 0.0f, 0.0f}, 1.0f, 0.1f);
    game::Crewmate* victim = MakeCrewmate({0.0f, 0.0f, 0.0f}, {near, far}, GHOST_SPEED);
    MakeCrewmate({-10.0f, 0.0f, -10.0f}, {});
    Run();
    Ghost* ghost = KillAtWork(victim, 0);
    Seconds(Ghost::WAKE_DELAY + 0.1f);
    ASSERT_TRUE(ghost->isDoingTask);

    // Changed only once the ghost is at work, so the test separates the work, which goes on, from
    // the floating, which must wait.
    manager->gameState = game::GameState::Start;
    Seconds(2.0f * near->timeToDone);
    EXPECT_FLOAT_EQ(level->currentPercentTask, near->percent) << "the work under way finished";
    const glm::vec3 held = ghost->transform()->Position();
    // A floating ghost would cover 3 units in this second, so an unchanged position shows that it
    // is held.
    Seconds(1.0f);
    EXPECT_EQ(ghost->transform()->Position(), held);
}

// A ghost woken on its station, or so fast that one frame's step is longer
// than the arrival window, still ends working there, having never stepped
// away from it nor turned along no direction.
struct ArrivalCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores only.
    const char* name;
    float distance;
    float speed;  // units per second, at 60 frames a second
};

class GhostArrivalTest : public CrewTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(GhostArrivalTest, ArrivesWithoutOvershootOrNaN) {
    const ArrivalCase& c = GetParam();
    auto* level = engine::GameObject::Create("LevelManager")->AddComponent<game::LevelManager>();
    level->level = Constant::LEVEL_UNLOCK_GHOST;
    manager->currentLevelTakeKey = level->level;
    engine::GameObject* spot = engine::GameObject::Create("Task");
    spot->transform()->SetPosition({c.distance, 0.0f, 0.0f});
    auto* station = spot->AddComponent<game::TaskObject>();
    station->timeToDone = 1.0f;
    station->percent = 0.1f;

    Ghost* ghost = MakeGhost(nullptr, c.speed);
    // One unit above the station. That is more than the arrival window, so arrival has to be
    // judged on the level distance, leaving height out.
    ghost->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    // The stations and the starting index are given before the ghost is made active, so its first
    // frame already has somewhere to go.
    ghost->SetTask({station}, 0);
    ghost->gameObject()->SetActive(true);
    Step();  // the level starts, waiting for the start button
    manager->StartGame();
    // Stops just short of waking, so the loop below sees the very first step.
    Seconds(Ghost::WAKE_DELAY - 0.05f);

    float gap = c.distance;
    // 600 frames are 10 seconds, while the slow walk of 4.5 units needs about 90 frames. The cap
    // ends the loop for a ghost that never arrives, and the check after it then fails.
    for (int frame = 0; frame < 600 && !ghost->isDoingTask; ++frame) {
        Step();
        const glm::vec3 at = ghost->transform()->Position();
        const glm::quat turn = ghost->transform()->Rotation();
        // With no distance left to cover, normalising the direction would divide zero by zero, and
        // the NaN would spread into position and rotation.
        ASSERT_FALSE(std::isnan(at.x) || std::isnan(turn.w) || std::isnan(turn.y)) << "frame " << frame;
        const float now = glm::distance(at, glm::vec3(c.distance, 1.0f, 0.0f));
        // At speed 110 a frame's step is about 1.83 units, so the gap goes 5, 3.17, 1.33. A third
        // full step would land 0.5 beyond the station, at the edge of the window, and the next
        // would swing back to 1.33, which this check catches.
        EXPECT_LE(now, gap + 1e-4f) << "stepped away from the station on frame " << frame;
        gap = now;
    }
    EXPECT_TRUE(ghost->isDoingTask);
    EXPECT_LT(gap, Ghost::ARRIVAL);
    EXPECT_FLOAT_EQ(ghost->transform()->Position().y, 1.0f) << "it floats at its own height";
}

INSTANTIATE_TEST_SUITE_P(Cases, GhostArrivalTest,
                         ::testing::Values(ArrivalCase{"OnItsStation", 0.0f, 3.0f},
                                           ArrivalCase{"Walking", 5.0f, 3.0f},
                                           ArrivalCase{"StepLongerThanTheWindow", 5.0f, 110.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The note of ghosts shows at the start of the first level from 30 on, once.
TEST_F(CrewTest, TheGhostNoteShowsOnTheFirstLevelFromThirtyOnly) {
    // The order matters, as the preferences are kept between passes: the level before writes no
    // key, the unlocking level shows the note and writes it, and five levels on the key keeps the
    // note hidden.
    for (const auto& [number, shows] : {std::pair{Constant::LEVEL_UNLOCK_GHOST - 1, false},
                                        std::pair{Constant::LEVEL_UNLOCK_GHOST, true},
                                        std::pair{Constant::LEVEL_UNLOCK_GHOST + 5, false}}) {
        world.RegisterScene("Level", [number] {
            engine::GameObject::Create("LevelManager")->AddComponent<game::LevelManager>()->level = number;
            engine::GameObject* note = engine::GameObject::Create("PopUpGhost");
            // Starts hidden, so finding it active means the popup component showed it.
            note->SetActive(false);
            engine::GameObject::Create("UI")->AddComponent<game::GhostPopup>()->popupUnlock = note;
        });
        manager->currentLevelTakeKey = number;
        world.LoadScene("Level");
        Step(2);
        EXPECT_EQ(world.FindObjectOfType<game::GhostPopup>()->popupUnlock->activeSelf(), shows) << "level " << number;
        EXPECT_EQ(engine::PlayerPrefs::HasKey("Ghost"), number >= Constant::LEVEL_UNLOCK_GHOST) << "level " << number;
    }
    EXPECT_EQ(engine::PlayerPrefs::GetString("Ghost", ""), "Ghost");
}

// A fresh profile that comes straight to the light switch's level has both
// notes due: one shows, and the other waits for the next level.
TEST_F(CrewTest, TwoNotesDueAtOnceShowOneLevelAfterTheOther) {
    for (const int number : {Constant::LEVEL_UNLOCK_LIGHT_OFF, Constant::LEVEL_UNLOCK_LIGHT_OFF + 1}) {
        world.RegisterScene("Level", [number] {
            engine::GameObject::Create("LevelManager")->AddComponent<game::LevelManager>()->level = number;
            const auto note = [](const char* name) {
                engine::GameObject* object = engine::GameObject::Create(name);
                object->SetActive(false);
                return object;
            };
            engine::GameObject* ui = engine::GameObject::Create("UI");
            ui->AddComponent<game::GhostPopup>()->popupUnlock = note("PopUpGhost");
            ui->AddComponent<game::TurnOffLightPopup>()->popupUnlock = note("PopUpLightOff");
        });
        manager->currentLevelTakeKey = number;
        world.LoadScene("Level");
        Step(2);
        const bool ghostShows = world.FindObjectOfType<game::GhostPopup>()->popupUnlock->activeSelf();
        const bool lightShows = world.FindObjectOfType<game::TurnOffLightPopup>()->popupUnlock->activeSelf();
        // Exactly one of the two must show on each level. Which comes first is left open, and the
        // keys checked at the end prove that both had their turn.
        EXPECT_NE(ghostShows, lightShows) << "level " << number;
    }
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("Ghost"));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("LightOff"));
}

}  // namespace
