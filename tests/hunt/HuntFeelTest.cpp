/*
 * Checks that the effects around a kill and a blackout show as they should without changing the
 * game beneath them. KillOnLevelOne plays the same kill with or without effects and records every
 * frame, so two runs can be compared exactly; a callback lets the splat test look into a run while
 * its scene still exists. The blackout test steps its own level and compares the slow fade of
 * overlay and sun with the crew's sight, which changes at once.
 */
#include <functional>
#include <vector>

#include "LevelSceneTest.h"
#include "content/scenes/HuntFeel.h"
#include "content/ui/Palette.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/ui/Image.h"
#include "game/core/Constant.h"
#include "game/crew/Crewmate.h"
#include "game/crew/DieObj.h"
#include "game/hunt/CameraControl.h"
#include "game/hunt/Flourish.h"
#include "game/hunt/LevelManager.h"
#include "game/hunt/OverlayFade.h"
#include "game/hunt/Player.h"

namespace {

using game::CameraControl;
using game::Flourish;
using game::Player;

// The result of Find is used unchecked, so a level scene has to be built before either lookup.
Player* ThePlayer() { return engine::GameObject::Find("Player")->GetComponent<Player>(); }
game::Crewmate* TheCrewmate() { return engine::GameObject::Find("Crewmate1")->GetComponent<game::Crewmate>(); }

// What the game is at one frame: its clock, where everyone stands, who lives.
struct Frame {
    float time;
    glm::vec3 player;
    glm::vec3 crewmate;
    bool victimAlive;
    int crew;
    game::GameState state;
    // Compares every member exactly, floats included, so the smallest drift between two runs
    // counts as a difference.
    bool operator==(const Frame&) const = default;
};

// What the feel showed over a run.
struct Shown {
    int slashPlays = 0, shotPlays = 0, jolts = 0, burstPlays = 0;
    // lastShaken is a frame index, and -1 means the camera was never seen shaking.
    int slashFrames = 0, shakenFrames = 0, lastShaken = -1;
    float finalShake = 0.0f;
};

struct KillRun {
    std::vector<Frame> frames;
    // Index into frames of the first one with the victim gone, or -1 if it outlived the run.
    int killFrame = -1;
    Shown shown;
};

// A cleared reference counts as zero plays, which covers the run without effects.
int Plays(const engine::Ref<Flourish>& flourish) { return flourish ? flourish->PlayCount() : 0; }

// Level 1 (one crewmate): the knife sent at the crewmate right after the
// start, played on for two seconds. Without feel, the kill lands with no
// effects and the camera does not shake.
KillRun KillOnLevelOne(bool feel, const std::function<void(int frame, game::Crewmate& victim)>& watch = {}) {
    LevelScene scene(1);
    scene.PressStart();
    Player* player = ThePlayer();
    CameraControl* rig = CameraControl::Instance;
    // Done after the start but before the knife is sent, so both runs share the same opening and
    // no effect can slip in.
    if (!feel) {
        player->slashEffect = nullptr;
        player->shotEffect = nullptr;
        rig->shakeStrength = 0.0f;
        rig->winBurst = nullptr;
    }
    game::Crewmate* victim = TheCrewmate();
    player->SetTargetToKill(victim->transform());
    KillRun run;
    for (int i = 0; i < 120; ++i) {
        scene.Step();
        const bool alive = victim->gameObject()->activeSelf();
        // The victim's object is turned off when it dies; the test on killFrame keeps the first
        // such frame.
        if (!alive && run.killFrame < 0) run.killFrame = i;
        run.frames.push_back({engine::Time::time, player->transform()->Position(), victim->transform()->Position(),
                              alive, game::LevelManager::Instance->numCrewmate, scene.manager->gameState});
        if (player->slashEffect && player->slashEffect->gameObject()->activeSelf()) run.shown.slashFrames += 1;
        // The small threshold keeps rounding residue from counting as a shake.
        if (glm::length(rig->ShakeOffset()) > 1e-4f) {
            run.shown.shakenFrames += 1;
            run.shown.lastShaken = i;
        }
        if (watch) watch(i, *victim);
    }
    run.shown.slashPlays = Plays(player->slashEffect);
    run.shown.shotPlays = Plays(player->shotEffect);
    run.shown.burstPlays = Plays(rig->winBurst);
    run.shown.jolts = rig->JoltCount();
    run.shown.finalShake = glm::length(rig->ShakeOffset());
    return run;
}

TEST(HuntFeel, AKillLandsItsSlashAndShakeOnceAndPlaysOutExactlyAsWithoutThem) {
    const KillRun plain = KillOnLevelOne(false);
    // Without this, two runs in which nobody died would both hold -1 and match for nothing.
    ASSERT_GE(plain.killFrame, 0) << "the knife reaches its victim";
    EXPECT_EQ(plain.shown.shakenFrames, 0);
    const KillRun felt = KillOnLevelOne(true);

    EXPECT_EQ(felt.killFrame, plain.killFrame);
    EXPECT_TRUE(felt.frames == plain.frames) << "game time, places and the crew are the same frame by frame";

    const Shown& shown = felt.shown;
    EXPECT_EQ(shown.slashPlays, 1);
    EXPECT_EQ(shown.shotPlays, 0) << "a knife kill, no shot";
    EXPECT_EQ(shown.jolts, 1);
    EXPECT_EQ(shown.burstPlays, 1) << "the last crewmate's death wins the level";
    // The slash shows for its life and is gone; the shake waits out the hit
    // pause, wobbles, and has settled well within the two seconds.
    EXPECT_NEAR(shown.slashFrames, content::HuntFeel::TIME_HIT * 60.0f, 2.0f);
    EXPECT_GT(shown.shakenFrames, 5);
    // For a kill at frame 40, the last shaken frame must lie between 44 and 69.
    EXPECT_GT(shown.lastShaken, felt.killFrame + 3);
    EXPECT_LT(shown.lastShaken, felt.killFrame + 30);
    EXPECT_FLOAT_EQ(shown.finalShake, 0.0f);
}

TEST(HuntFeel, ANewBodysSplatPopsOutAndStays) {
    // If nobody died, -1 would pass the check on the starting size, but shownAtEnd would still be
    // false and fail the test.
    float sizeAtKill = -1.0f, sizeAtEnd = -1.0f;
    int plays = 0;
    bool shownAtEnd = false;
    engine::Ref<Flourish> splat;
    KillOnLevelOne(true, [&](int frame, game::Crewmate& victim) {
        // Taken on the first frame the victim is gone; once splat is set, later frames cannot
        // overwrite the starting size.
        if (!splat && !victim.gameObject()->activeSelf()) {
            splat = victim.dieObj->GetComponent<game::DieObj>()->splat;
            sizeAtKill = splat->transform()->LocalScale().x;
        }
        // Frame 119 is the last of the 120. The values are copied out here because the scene is
        // local to KillOnLevelOne and ends with it.
        if (frame == 119 && splat) {
            sizeAtEnd = splat->transform()->LocalScale().x;
            shownAtEnd = splat->gameObject()->activeSelf();
            plays = splat->PlayCount();
        }
    });
    EXPECT_LT(sizeAtKill, 0.5f) << "it starts small";
    EXPECT_TRUE(shownAtEnd);
    EXPECT_NEAR(sizeAtEnd, 1.0f, 1e-4f);
    EXPECT_EQ(plays, 1);
}

// The dark eases in over the level while the rules turn dark at once: at
// the frame of the switch every crewmate's sight is already the dark's.
TEST(HuntFeel, TheLightsFadeWhileTheSightDropsAtTheSwitch) {
    LevelScene scene(game::Constant::LEVEL_UNLOCK_LIGHT_OFF);
    scene.PressStart();
    auto* fade = engine::GameObject::Find("LightFade")->GetComponent<game::OverlayFade>();
    auto* image = fade->GetComponent<engine::Image>();
    const float full = content::ui::Palette::LIGHTS_OUT.a;
    ASSERT_FALSE(image->enabled());

    scene.manager->TurnOffElec(/*autoOn=*/true);
    // No frame has run since the switch, so the shorter sight must come from the call itself.
    for (const auto& link : scene.manager->listCrewmate)
        EXPECT_FLOAT_EQ(dynamic_cast<game::Crewmate*>(link.Get())->radar->radius,
                        game::Constant::RADIUS_RADAR_LIGHT_OFF);
    auto* sun = engine::GameObject::Find("Directional Light")->GetComponent<engine::Light>();
    const float sunFull = sun->intensity;
    float last = 0.0f;
    int frames = 0;
    // The cap of 60 frames ends the loop if the fade stalls, and the count check below then fails.
    while (image->color.a < full - 1e-4f && frames < 60) {
        scene.Step();
        EXPECT_GT(image->color.a, last);
        EXPECT_LT(sun->intensity, sunFull) << "the sun dims alongside";
        last = image->color.a;
        frames += 1;
    }
    EXPECT_NEAR(frames, game::OverlayFade::TIME_FADE * 60.0f, 1.5f);
    EXPECT_FLOAT_EQ(image->color.a, full);
    scene.Step();
    EXPECT_FALSE(sun->enabled()) << "out, as a cut would leave it";

    scene.manager->TurnOnElec();
    for (const auto& link : scene.manager->listCrewmate)
        EXPECT_FLOAT_EQ(dynamic_cast<game::Crewmate*>(link.Get())->radar->radius,
                        game::Constant::RADIUS_RADAR_LIGHT_ON);
    EXPECT_TRUE(sun->enabled());
    // One frame into the way back, overlay and sun must both be partway, although sight and the
    // sun's enabled flag returned at once.
    scene.Step();
    EXPECT_GT(image->color.a, 0.0f) << "eased out, not cut";
    EXPECT_LT(image->color.a, full);
    EXPECT_LT(sun->intensity, sunFull);
    // A full fade time on top of the frame already run takes it past its end, where the overlay is
    // turned off, not just left clear.
    scene.Play(game::OverlayFade::TIME_FADE);
    EXPECT_FALSE(image->enabled());
    EXPECT_FLOAT_EQ(sun->intensity, sunFull);
}

}  // namespace
