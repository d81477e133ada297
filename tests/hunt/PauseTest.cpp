/*
 * Checks that a pause freezes a running level and that play resumes at exactly the same point. The
 * main test plays one level twice from the same random seed, with and without a pause, and
 * compares readings of clocks, positions, task bars and animations. The other tests go through the
 * ways in and out, input held during the pause, levels that are not running, the retry button and
 * the sound switch. A pause sets timeScale to 0, which stops game time while frames, input and
 * unscaled time go on; that is how the pause screen can still be used.
 */
#include <functional>
#include <string>
#include <vector>

#include "LevelSceneTest.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Animator.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/core/Constant.h"
#include "game/crew/Crewmate.h"
#include "game/hunt/LevelManager.h"
#include "game/hunt/Player.h"
#include "game/screens/PauseScreen.h"

namespace {

using engine::Key;

bool Shown(const char* name) { return engine::GameObject::Find(name) != nullptr; }

// Timers of every kind the engine runs, beside the level's own.
class Timers : public engine::Component {
public:
    float tween = 0.0f;
    float calledAt = -1.0f;  // unscaled time of the delayed call
    int ticks = 0;           // a routine's quarter seconds

    void Start() override {
        // Nine seconds outlast PLAY_TO, so the tween is still moving at the last reading and any
        // lost or extra game time shows in its value.
        engine::Tween::To(0.0f, 1.0f, 9.0f, [this](float v) { tween = v; }).SetTarget(this);
        // Due between PAUSE_AT and PLAY_TO, so the pause falls within the wait and has to push the
        // call back.
        Invoke("Call", 5.0f, [this] { calledAt = engine::Time::unscaledTime; });
        // The counter is passed as a parameter, not captured. A coroutine keeps its parameters in
        // its own frame, but captures live in the lambda object, which is gone at the end of this
        // statement while the routine still runs. The reference is to a member, so it holds as
        // long as the component does.
        StartCoroutine([](int& n) -> engine::Routine {
            for (;;) {
                co_await engine::WaitForSeconds{0.25f};
                ++n;
            }
        }(ticks));
    }
};

// What a person would see change, and the clocks behind it.
struct Reading {
    float gameTime, progress, tween;
    int ticks;
    glm::vec3 player;
    std::vector<glm::vec3> crew;
    std::vector<float> taskBars, strides;

    static Reading Of(const LevelScene& scene, const Timers& timers) {
        // Filled by position, so these values must stay in the order in which the fields are
        // declared.
        Reading r{engine::Time::time, game::LevelManager::Instance->currentPercentTask, timers.tween, timers.ticks,
                  scene.world.FindObjectOfType<game::Player>()->transform()->Position(), {}, {}, {}};
        // The three lists share the order in which the crewmates are found, so two readings match
        // only if both worlds list them alike.
        for (game::Crewmate* c : scene.world.FindObjectsOfType<game::Crewmate>()) {
            r.crew.push_back(c->transform()->Position());
            r.taskBars.push_back(c->sliderTask->value());
            r.strides.push_back(c->mAnim->NormalizedTime());
        }
        return r;
    }
    // Compares floats exactly, without tolerance. Both runs use the same seed and the same fixed
    // frame length, so even one frame of game time too many or too few makes a difference.
    void ExpectSame(const Reading& o) const {
        EXPECT_EQ(gameTime, o.gameTime);
        EXPECT_EQ(progress, o.progress);
        EXPECT_EQ(tween, o.tween);
        EXPECT_EQ(ticks, o.ticks);
        EXPECT_EQ(player, o.player);
        EXPECT_EQ(crew, o.crew);
        EXPECT_EQ(taskBars, o.taskBars);
        EXPECT_EQ(strides, o.strides);
    }
};

constexpr float PAUSE_AT = 3.0f, PLAY_TO = 8.0f;
// At 60 frames a second, two seconds of real time.
constexpr int PAUSED_FRAMES = 120;

// Level 1 with the player strolling along on the gamepad's stick, played to
// PLAY_TO seconds of game time; with `pause`, Escape stops it at PAUSE_AT
// for a while.
struct PlayedLevel {
    // pauseBegan and pauseEnded are filled only when the level was paused; do not read them from a
    // run without a pause.
    Reading end, pauseBegan, pauseEnded;
    float calledAt, unscaledEnd;

    explicit PlayedLevel(bool pause) {
        LevelScene scene(1);
        auto* timers = engine::GameObject::Create("Timers")->AddComponent<Timers>();
        scene.PressStart();
        // Nothing lets go of the stick, so it stays pushed through the pause: the player has to
        // stand still regardless and walk on afterwards.
        scene.input.SetStick({-0.12f, 0.08f});
        scene.Play(PAUSE_AT);
        if (pause) {
            scene.Key(Key::Escape);
            EXPECT_EQ(engine::Time::timeScale, 0.0f);
            pauseBegan = Reading::Of(scene, *timers);
            // Counts frames instead of calling Play, whose loop waits for game time to advance and
            // would never end at a timeScale of 0.
            scene.Step(PAUSED_FRAMES);
            pauseEnded = Reading::Of(scene, *timers);
            scene.Key(Key::Escape);
            EXPECT_EQ(engine::Time::timeScale, 1.0f);
        }
        // Plays only what is left up to PLAY_TO, so both runs end at the same game time although
        // the key presses took up frames of their own.
        scene.Play(PLAY_TO - engine::Time::time);
        end = Reading::Of(scene, *timers);
        calledAt = timers->calledAt;
        unscaledEnd = engine::Time::unscaledTime;
    }
};

TEST(Pause, StopsEveryClockAndResumesExactlyWhereItStopped) {
    // Each run builds and tears down its whole scene inside the constructor; only the readings
    // remain to be compared.
    const PlayedLevel never(false), paused(true);

    // Paused in the middle of things, which went on after it.
    ASSERT_GT(never.end.progress, paused.pauseBegan.progress) << "no task was done after the pause";
    // Starts at -1, so a positive value means that the delayed call was made.
    ASSERT_GT(never.calledAt, 0.0f);
    EXPECT_NE(never.end.player, paused.pauseBegan.player);
    EXPECT_NE(never.end.crew, paused.pauseBegan.crew);
    EXPECT_NE(never.end.taskBars, paused.pauseBegan.taskBars);

    SCOPED_TRACE("held still through the pause");
    paused.pauseEnded.ExpectSame(paused.pauseBegan);
    SCOPED_TRACE("the same as never paused");
    paused.end.ExpectSame(never.end);
    // The delayed call came later by just the pause's length.
    EXPECT_NEAR(paused.calledAt - never.calledAt, paused.unscaledEnd - never.unscaledEnd, 1e-4f);
    // The pause lasts 120 frames plus the few on which Escape is pressed and released, hence two
    // seconds with four frames, about 0.07 seconds, to spare.
    EXPECT_NEAR(paused.unscaledEnd - never.unscaledEnd, PAUSED_FRAMES * LevelScene::DT, 4 * LevelScene::DT);
}

// Each way in, each way out.
struct Way {
    const char* name;
    std::function<void(LevelScene&)> act;
};

const Way PAUSE_WAYS[] = {
    {"Escape", [](LevelScene& s) { s.Key(Key::Escape); }},
    {"GamepadStart", [](LevelScene& s) { s.Key(Key::GamepadStart); }},
    {"PauseButton", [](LevelScene& s) { s.Click(LevelScene::ScreenOf("ButtonPause")); }},
    {"FocusLost",
     [](LevelScene& s) {
         s.input.SetFocus(false);
         // SetFocus only queues the event; Key and Click drain the queue themselves.
         s.Drain();
     }},
};
const Way RESUME_WAYS[] = {
    {"Escape", [](LevelScene& s) { s.Key(Key::Escape); }},
    {"GamepadStart", [](LevelScene& s) { s.Key(Key::GamepadStart); }},
    {"ResumeButton", [](LevelScene& s) { s.Click(LevelScene::ScreenOf("ButtonResume")); }},
};

TEST(Pause, EveryWayInPausesARunningLevelAndEveryWayOutResumesIt) {
    for (const Way& in : PAUSE_WAYS)
        for (const Way& out : RESUME_WAYS) {
            SCOPED_TRACE(std::string(in.name) + " then " + out.name);
            // A fresh level for each of the twelve pairs, so that no pair inherits the state of
            // the one before.
            LevelScene scene(1);
            scene.PressStart();
            scene.Play(0.5f);
            ASSERT_TRUE(Shown("ButtonPause"));
            in.act(scene);
            EXPECT_TRUE(Shown("PauseScreen"));
            EXPECT_FALSE(Shown("ButtonPause"));
            EXPECT_EQ(engine::Time::timeScale, 0.0f);
            // Coming back to the window keeps the pause.
            scene.input.SetFocus(true);
            scene.Drain();
            scene.Step(2);
            EXPECT_TRUE(Shown("PauseScreen"));
            out.act(scene);
            EXPECT_FALSE(Shown("PauseScreen"));
            EXPECT_TRUE(Shown("ButtonPause"));
            EXPECT_EQ(engine::Time::timeScale, 1.0f);
        }
}

TEST(Pause, WhilePausedThePlayersKeysAndDragsMoveNothing) {
    LevelScene scene(1);
    scene.PressStart();
    scene.Play(0.5f);
    scene.Key(Key::Escape);
    auto* player = scene.world.FindObjectOfType<game::Player>();
    const glm::vec3 before = player->transform()->Position();
    // The joystick is dereferenced below, so the test must stop here without one.
    ASSERT_NE(player->joystick, nullptr);

    scene.input.SetKey(Key::Up, true);
    scene.input.Drag({40, 100}, {40, 300}, 10);
    scene.Drain();
    scene.Step(10);
    // Key and finger are both still down here, so a zero direction means that they are ignored,
    // not that they have ended.
    EXPECT_EQ(player->joystick->Direction(), glm::vec2(0.0f));
    EXPECT_EQ(player->transform()->Position(), before);

    // Let go of the popup and the held key walks again.
    scene.input.Release({40, 300});
    scene.Key(Key::Escape);
    scene.Play(0.5f);
    EXPECT_GT(player->transform()->Position().z, before.z + 0.5f);
}

TEST(Pause, OnlyARunningLevelPauses) {
    LevelScene scene(1);
    scene.Key(Key::Escape);
    scene.input.SetFocus(false);
    scene.Drain();
    scene.Step();
    EXPECT_FALSE(Shown("PauseScreen")) << "before TAP TO PLAY";
    EXPECT_FALSE(Shown("ButtonPause"));

    scene.input.SetFocus(true);
    scene.PressStart();
    // Ends the level directly. The scene changes only a second later, so the key press below still
    // meets the finished level.
    game::LevelManager::Instance->EndLevel(true);
    scene.Key(Key::Escape);
    EXPECT_FALSE(Shown("PauseScreen")) << "after the level's end";
    EXPECT_FALSE(Shown("ButtonPause"));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST(Pause, RetryFromThePauseReloadsTheLevelWithTimeRunning) {
    LevelScene scene(1);
    const glm::vec3 start = scene.world.FindObjectOfType<game::Player>()->transform()->Position();
    scene.PressStart();
    scene.input.SetKey(Key::Up, true);
    scene.Play(1.0f);
    scene.input.SetKey(Key::Up, false);
    const int losses = scene.manager->countGameOver;
    scene.Key(Key::Escape);
    // Proves that the player has left the start; otherwise finding it there after the retry would
    // show nothing.
    ASSERT_NE(scene.world.FindObjectOfType<game::Player>()->transform()->Position(), start);

    scene.Click(LevelScene::ScreenOf("ButtonRetry"));
    scene.Step();
    // The player is looked up again because the reload has replaced the one from before.
    EXPECT_EQ(scene.world.FindObjectOfType<game::Player>()->transform()->Position(), start);
    EXPECT_EQ(scene.manager->gameState, game::GameState::Start);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(Shown("PauseScreen"));
    EXPECT_EQ(scene.manager->countGameOver, losses) << "a retry is no loss";
}

TEST(Pause, TheSoundSwitchMutesAndTheChoiceIsKept) {
    {
        LevelScene scene(1);
        // The volume is static and not part of the scene, so an earlier test could have left
        // another value.
        engine::AudioListener::volume = 1.0f;
        scene.PressStart();
        scene.Key(Key::Escape);
        auto* sound = engine::GameObject::Find("ToggleSound")->GetComponent<engine::Toggle>();
        EXPECT_TRUE(sound->isOn());

        scene.Click(LevelScene::ScreenOf("ToggleSound"));
        EXPECT_FALSE(sound->isOn());
        EXPECT_EQ(engine::AudioListener::volume, 0.0f);
        // The pref stores the opposite of the switch: sound off is 1, sound on is 0.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(game::Constant::KEY_MUTE), 1);
        EXPECT_TRUE(Shown("PauseScreen")) << "the toggle leaves the pause open";

        // The next level's pause shows the saved choice.
        scene.manager->LoadScenenAsync();
        scene.Step(3);
        scene.PressStart();
        scene.Key(Key::Escape);
        // The first toggle went with its scene, so the pointer has to be fetched again.
        sound = engine::GameObject::Find("ToggleSound")->GetComponent<engine::Toggle>();
        EXPECT_FALSE(sound->isOn());
        scene.Click(LevelScene::ScreenOf("ToggleSound"));
        EXPECT_EQ(engine::AudioListener::volume, 1.0f);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(game::Constant::KEY_MUTE), 0);
    }
    // The prefs are scoped to the scene, but the volume outlives it. It is put back for later
    // tests, even when an expectation above has failed.
    engine::AudioListener::volume = 1.0f;
}

}  // namespace
