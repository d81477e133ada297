/*
 * Drives a hunt player frame by frame in a small hand-built scene and checks what it does to
 * victims, keys and bodies. Tests on that scene call Build first, then give a target or push the
 * stick, and let frames pass before they look at the outcome. Further fixtures add a body to
 * sweep, a sound backend that records, or level numbers and hit cases as parameters. Since the
 * hand sends no attack events here, tests call TargetDie and StopAttack themselves.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DebugLines.h"
#include "HuntTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/services/PrefStore.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "content/levels/LevelData.h"
#include "content/scenes/HuntScene.h"
#include "content/scenes/ShipRooms.h"
#include "game/core/Sfx.h"
#include "game/crew/Body.h"
#include "game/crew/Crewmate.h"
#include "game/hunt/ButtonBroom.h"
#include "game/hunt/ButtonKill.h"
#include "game/hunt/CameraControl.h"
#include "game/hunt/Flourish.h"
#include "game/hunt/Gun.h"
#include "game/hunt/LevelManager.h"
#include "game/hunt/Player.h"

namespace {

using game::GameState;
using game::Player;

class PlayerTest : public HuntTest {
protected:
    // Both pointers stay null until Build runs, and each further Build points them at new objects.
    Player* player = nullptr;
    game::LevelManager* level = nullptr;

    // The smallest hunt level: a level manager and a player at the origin
    // with a reach sphere and a joystick; the level runs.
    void Build(int number = 1) {
        // Set to the level's own number, so that the level places no key that the player could
        // pick up by chance.
        manager->currentLevelTakeKey = number;
        level = engine::GameObject::Create("LevelManager")->AddComponent<game::LevelManager>();
        level->level = number;

        engine::GameObject* object = engine::GameObject::Create("Player");
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        body->freezeRotation = true;
        object->AddComponent<engine::CapsuleCollider>()->radius = 0.3f;
        engine::GameObject* reach = engine::GameObject::Create("Radar", object->transform());
        auto* radar = reach->AddComponent<engine::SphereCollider>();
        radar->isTrigger = true;
        radar->radius = 1.2f;

        player = object->AddComponent<Player>();
        // mBody, radar, joystick and handAnim must all be set before the first Step: a player that
        // lacks them by then is turned off.
        player->mBody = body;
        player->radar = radar;
        player->speed = 250.0f;
        player->joystick = engine::GameObject::Create("Joystick")->AddComponent<engine::Joystick>();
        // Its attack events are called by hand here, so the hand plays nothing.
        player->handAnim = engine::GameObject::Create("Hand", object->transform())->AddComponent<engine::Animator>();
        engine::GameObject* bar = engine::GameObject::Create("BroomBar", object->transform());
        // Hidden from the start, so that a sweep test can tell when the player shows it.
        bar->SetActive(false);
        player->canvasBroomProcess = bar->transform();
        player->sliderBroom = bar->AddComponent<engine::Slider>();
        Step();
        // Set only after the new components have had their first frame. Writing the field starts
        // play without going through StartGame.
        manager->gameState = GameState::Running;
    }

    engine::GameObject* Thing(const char* name, const glm::vec3& at, const char* tag = "Untagged") {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->tag = tag;
        object->transform()->SetPosition(at);
        return object;
    }
    glm::vec3 Where() const { return player->transform()->Position(); }
};

TEST_F(PlayerTest, AKnifeTargetFiveUnitsAwayIsReachedInFourTenthsOfASecond) {
    Build();
    engine::GameObject* victim = Thing("Victim", {0, 0, 5});
    player->SetTargetToKill(victim->transform());

    int frames = 0;
    // The limit of 120 frames ends the loop for a player that never attacks; the time check below
    // then fails with 2 seconds instead of the test hanging.
    while (!player->isAttack && frames < 120) {
        Step();
        ++frames;
    }

    // The player starts 5 units away and stops about 1 away, so it covers 4 units in 0.4 seconds,
    // or 10 units per second. That is 24 frames, with one and a half either way allowed.
    EXPECT_NEAR(frames / 60.0f, 0.4f, 1.5f / 60.0f);
    EXPECT_NEAR(glm::distance(Where(), victim->transform()->Position()), 1.0f, 0.2f);
    EXPECT_GT(player->transform()->Forward().z, 0.9f);
}

TEST_F(PlayerTest, TheGunShootsFromWhereThePlayerStandsAndOnlyTurns) {
    // Chosen before Build, so that the player already has the weapon when it starts.
    manager->currentWeapon = static_cast<int32_t>(game::TypeWeapon::Gun);
    Build();
    engine::GameObject* victim = Thing("Victim", {0, 0, 20});
    player->SetTargetToKill(victim->transform());
    Step();
    // One frame is enough at 20 units, because the gun needs no approach.
    EXPECT_TRUE(player->isAttack);

    victim->transform()->SetPosition({30, 0, 0});  // walked on before the shot lands
    Step(30);

    EXPECT_NEAR(glm::length(Where()), 0.0f, 1e-3f);
    // The victim now lies along x, so the player has kept turning after it during the attack.
    // Above 0.99 means within about 8 degrees.
    EXPECT_GT(player->transform()->Forward().x, 0.99f);
    player->StopAttack();
    EXPECT_FALSE(player->isAttack);
    // StopAttack lets go of the target even though TargetDie was never called and the victim still
    // stands.
    EXPECT_FALSE(player->target);
}

TEST_F(PlayerTest, BeforeTheStartButtonATargetIsNotApproached) {
    Build();
    // Build leaves the game running, so the state has to be put back before the target is given.
    manager->gameState = GameState::Start;
    engine::GameObject* victim = Thing("Victim", {0, 0, 3});
    player->SetTargetToKill(victim->transform());
    // At the knife's 10 units per second the 2 units to cover would take 0.2 seconds, so a full
    // second leaves no doubt.
    Seconds(1.0f);
    EXPECT_FALSE(player->isAttack);
    EXPECT_NEAR(glm::length(Where()), 0.0f, 1e-3f);
}

TEST_F(PlayerTest, TheJoystickWalksThePlayerAtItsSpeedAndReleasingItStops) {
    Build();
    input.SetStick({0, 1});
    Seconds(1.0f);
    EXPECT_NEAR(Where().z, 5.0f, 0.3f);  // 250 × 0.02 units per second
    input.SetStick({0, 0});
    // Gives the release time to reach the body before the resting place is noted.
    Step(2);
    const glm::vec3 stopped = Where();
    Seconds(0.5f);
    EXPECT_NEAR(glm::distance(Where(), stopped), 0.0f, 1e-3f);
}

// The parameter is the number of keys held before the pickup.
class KeyTest : public PlayerTest, public ::testing::WithParamInterface<int> {};

TEST_P(KeyTest, AKeyIsTakenAndTheCountStopsAtTheCap) {
    const int before = GetParam();
    manager->numKey = before;
    Build(12);
    // At 0.5 units the key's centre is inside the reach sphere of 1.2 but outside the body's
    // capsule of 0.3.
    engine::GameObject* key = Thing("Key", {0.5f, 0, 0}, "Key");
    key->AddComponent<engine::SphereCollider>()->isTrigger = true;
    Step(4);

    // The key goes away even when the count is already full.
    EXPECT_FALSE(key->activeSelf());
    EXPECT_EQ(manager->numKey, std::min(before + 1, game::Constant::MAX_KEY));
    // The fallback of -1 matches no expected count, so this also fails if the count was never
    // saved.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Key", -1), std::min(before + 1, game::Constant::MAX_KEY));
    EXPECT_EQ(manager->currentLevelTakeKey, 12);
}

// An empty count, the last one that can still grow, and a full one that must stay as it is.
INSTANTIATE_TEST_SUITE_P(Counts, KeyTest, ::testing::Values(0, game::Constant::MAX_KEY - 1, game::Constant::MAX_KEY));

// The real level 1 with a key lying within the player's reach from the
// first frame: it waits for the start button.
TEST_F(HuntTest, AKeyInReachOfTheStartIsTakenOnlyOncePlayStarts) {
    content::ShipRooms::Build(*manager, manager->transform());
    const auto data = content::LevelData::Load(1);
    ASSERT_TRUE(data);
    manager->currentLevelTakeKey = 1;  // the level places no key of its own
    content::HuntScene::Build(*data);
    engine::GameObject* key = manager->keyObject.Get();
    ASSERT_TRUE(key);
    key->transform()->SetPosition(data->player.pos + glm::vec3(1.0f, 0.6f, 0.0f));
    key->SetActive(true);

    world.Step(0.03f);  // building a scene makes a long first frame, with a physics step
    Seconds(1.0f);
    EXPECT_TRUE(key->activeSelf());
    EXPECT_EQ(manager->numKey, 0);

    // Neither the key nor the player moves between the two checks, so the pickup must work for a
    // key that was already in reach before play began.
    manager->StartGame();
    Step(3);
    EXPECT_FALSE(key->activeSelf());
    EXPECT_EQ(manager->numKey, 1);
}

class SweepTest : public PlayerTest {
protected:
    engine::GameObject* body = nullptr;

    // Starts sweeping a body lying within reach.
    void StartSweep() {
        // The test must set body first, and place it close enough for the sweep to begin within
        // one frame.
        player->SetTargetToBroom(body->transform());
        Step();
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(player->isBroom);
    }
};

TEST_F(SweepTest, AnInterruptedSweepLeavesTheBodySunkAndCanStartAfresh) {
    Build(game::Constant::LEVEL_UNLOCK_BROOM);
    body = Thing("Body", {0, 0, 0.5f}, "Body");
    StartSweep();
    EXPECT_TRUE(player->canvasBroomProcess->gameObject()->activeSelf());
    Seconds(3.0f);

    // Walking is what breaks off the sweep, 3 of its 5 seconds in.
    input.SetStick({1, 0});
    Step(2);
    input.SetStick({0, 0});
    Step(2);

    EXPECT_FALSE(player->isBroom);
    EXPECT_FALSE(player->targetBroom);
    EXPECT_FALSE(player->canvasBroomProcess->gameObject()->activeSelf());
    ASSERT_FALSE(body->IsDestroyed());
    // Three seconds sink the body by 0.03, about 0.01 a second, and breaking off does not lift it
    // back.
    EXPECT_NEAR(body->transform()->Position().y, -0.03f, 0.001f);

    // The stick has moved the player, so the body is laid in front of it again, at the depth it
    // had sunk to.
    body->transform()->SetPosition(Where() + glm::vec3(0, -0.03f, 0.5f));
    StartSweep();
    // Together with the first 3 seconds this makes 7.5, so progress carried over from the broken
    // sweep would have removed the body by now.
    Seconds(4.5f);
    EXPECT_FALSE(body->IsDestroyed());  // a fresh five seconds
}

TEST_F(SweepTest, AFullSweepFillsTheBarInFiveSecondsAndRemovesTheBody) {
    Build(game::Constant::LEVEL_UNLOCK_BROOM);
    body = Thing("Body", {0, 0, 0.5f}, "Body");
    // The plain pointer cannot be asked about a destroyed object; the Ref turns false once the
    // object is gone.
    const engine::Ref<engine::GameObject> handle = body;
    StartSweep();

    Seconds(2.5f);
    EXPECT_NEAR(player->sliderBroom->value(), 0.5f, 0.02f);
    // Now about 4.9 seconds in, just short of the end; the 0.2 seconds that follow carry the sweep
    // past 5.
    Seconds(2.4f);
    EXPECT_TRUE(handle);
    Seconds(0.2f);

    EXPECT_FALSE(handle);
    EXPECT_FLOAT_EQ(player->sliderBroom->value(), 1.0f);
    EXPECT_FALSE(player->isBroom);
    EXPECT_FALSE(player->canvasBroomProcess->gameObject()->activeSelf());
}

}  // namespace

namespace {

class BroomButtonTest : public PlayerTest, public ::testing::WithParamInterface<int> {};

TEST_P(BroomButtonTest, TouchingABodyShowsTheBroomButtonFromTheBroomsFirstLevel) {
    const int number = GetParam();
    const bool broom = number >= game::Constant::LEVEL_UNLOCK_BROOM;
    Build(number);
    // Starts at 5 units, outside the reach sphere, so that the move below makes the first contact.
    engine::GameObject* body = Thing("Body", {5, 0, 0}, "Body");
    body->AddComponent<engine::SphereCollider>()->isTrigger = true;
    engine::GameObject* hud = engine::GameObject::Create("HUD", body->transform());
    hud->SetActive(false);
    auto* button = hud->AddComponent<game::ButtonBroom>();
    auto* findable = body->AddComponent<game::Body>();
    findable->canvasHUD = hud->transform();
    findable->buttonBroom = button;
    Step(2);

    body->transform()->SetPosition({1, 0, 0});
    Step(3);
    EXPECT_EQ(hud->activeSelf(), broom);
    // Clicked even where the button is hidden: below the broom's first level the click must leave
    // targetBroom alone.
    button->ClickKill();
    EXPECT_EQ(player->targetBroom == body->transform(), broom);

    // Drops the order to sweep before another frame passes, so that only the loss of contact is
    // tested below.
    player->targetBroom = nullptr;
    body->transform()->SetPosition({6, 0, 0});
    Step(3);
    EXPECT_FALSE(hud->activeSelf());
    // Losing contact must take the handler off as well as hide the button, or a later click would
    // still order a sweep.
    EXPECT_FALSE(button->OnClick);
}

INSTANTIATE_TEST_SUITE_P(Levels, BroomButtonTest,
                         ::testing::Values(game::Constant::LEVEL_UNLOCK_BROOM - 1, game::Constant::LEVEL_UNLOCK_BROOM));

TEST_F(PlayerTest, TheKnifeAttackEventKillsTheCrewmateInReach) {
    Build();
    // One more than the crewmate built here, so the kill leaves a count of 1 and not 0.
    level->numCrewmate = 2;
    level->colorCrewmates = {{0.2f, 0.4f, 0.9f, 1.0f}};
    content::CrewmateInfo info;
    info.pos = {0, 0, 6};
    game::Crewmate* crewmate = content::HuntScene::BuildCrewmate(info, "Victim", {});
    Step(2);
    ASSERT_TRUE(crewmate->isActived);

    crewmate->buttonKill->ClickKill();  // out of reach: no handler yet
    EXPECT_FALSE(player->target);
    crewmate->transform()->SetPosition({0, 0, 1.3f});
    Step(3);
    ASSERT_TRUE(crewmate->canvasHUD->gameObject()->activeSelf());
    crewmate->buttonKill->ClickKill();
    Step(10);
    ASSERT_TRUE(player->isAttack);

    // The kill itself happens in TargetDie; StopAttack then ends the attack.
    player->TargetDie();
    player->StopAttack();

    EXPECT_FALSE(crewmate->gameObject()->activeSelf());
    EXPECT_TRUE(crewmate->dieObj->activeSelf());
    EXPECT_EQ(level->numCrewmate, 1);
    EXPECT_FALSE(player->isAttack);
}

// Each moment asks for its own sound once, and for no other.
class SoundCueTest : public PlayerTest {
protected:
    class Recorder : public engine::NullAudioBackend {
    public:
        std::vector<std::shared_ptr<engine::AudioClip>> played;
        // Notes the clip and passes the call on, so that callers still get a voice from the null
        // backend.
        Voice Play(const std::shared_ptr<engine::AudioClip>& clip, float volume, bool loop) override {
            played.push_back(clip);
            return NullAudioBackend::Play(clip, volume, loop);
        }
    };
    Recorder* recorder = nullptr;
    std::map<game::Cue, std::shared_ptr<engine::AudioClip>> clips;

    void SetUp() override {
        auto backend = std::make_unique<Recorder>();
        // Taken before the move below hands the backend to the audio system, which owns it from
        // then on.
        recorder = backend.get();
        world.AddSystem<engine::AudioSystem>(std::move(backend));
        // The cue table is shared by the whole program, so it is emptied before and after each
        // test.
        game::Sfx::Clear();
        for (game::Cue cue : game::Sfx::CUES) {
            // The clips hold the same samples, but each cue has its own object, and TimesPlayed
            // compares pointers, not contents.
            clips[cue] = engine::AudioClip::FromFloats("cue", std::vector<float>(441, 0.1f));
            game::Sfx::Set(cue, clips[cue]);
        }
    }
    void TearDown() override { game::Sfx::Clear(); }
    int TimesPlayed(game::Cue cue) const {
        return static_cast<int>(std::count(recorder->played.begin(), recorder->played.end(), clips.at(cue)));
    }
};

TEST_F(SoundCueTest, EachMomentAsksForItsOwnSoundOnce) {
    using game::Cue;
    // Each act captures only the fixture, so it reads player and level when it runs and finds the
    // ones its own Build has just made.
    const struct Case {
        const char* moment;
        Cue cue;
        std::function<void()> act;
    } cases[] = {
        {"a knife kill lands", Cue::Kill, [this] {
             content::CrewmateInfo info;
             info.pos = {0, 0, 1};
             level->colorCrewmates = {{0.2f, 0.4f, 0.9f, 1.0f}};
             level->numCrewmate = 2;
             game::Crewmate* victim = content::HuntScene::BuildCrewmate(info, "Victim", {});
             Step(2);
             player->SetTargetToKill(victim->transform());
             player->TargetDie();
             player->StopAttack();
             player->TargetDie();  // the hand's event again, with nobody left to kill
             ASSERT_FALSE(victim->gameObject()->activeSelf());
         }},
        {"the gun fires", Cue::Shot, [this] { player->GunFire(); }},
        {"a sweep begins", Cue::Sweep, [this] { player->Broom(); }},
        {"the lights go out, once", Cue::Switch, [this] {
             manager->TurnOffElec(false);
             Step(10);
             // The lights are already out, so this second call must add no sound.
             manager->TurnOffElec(false);
         }},
        {"a crewmate finds a body", Cue::Alarm, [this] {
             engine::GameObject::Create("Main Rig")->AddComponent<game::CameraControl>();
             content::CrewmateInfo info;
             info.pos = {0, 0, 4};
             level->colorCrewmates = {{0.2f, 0.4f, 0.9f, 1.0f}};
             game::Crewmate* witness = content::HuntScene::BuildCrewmate(info, "Witness", {});
             Step(2);
             witness->Suprise(Thing("Body", {0, 0, 5}, game::Constant::TAG_BODY.data())->transform());
         }},
        {"the level is won", Cue::Win, [this] { level->ShowWin(); }},
        {"the level is lost", Cue::Lose, [this] { level->ShowLose(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        // Gives each case a fresh scene before Build makes its own level and player.
        engine::World::Current()->LoadScene("Level_1");
        Step();
        Build();
        // Drops whatever played while the scene was being set up, so only the moment itself is
        // counted.
        recorder->played.clear();
        c.act();
        Step(3);
        for (Cue cue : game::Sfx::CUES) EXPECT_EQ(TimesPlayed(cue), cue == c.cue ? 1 : 0) << static_cast<int>(cue);
    }
}

TEST_F(PlayerTest, APlayerBuiltWithoutItsPartsIsTurnedOffAndSaysWhichOnes) {
    auto* bare = engine::GameObject::Create("Player")->AddComponent<Player>();
    // Created before the Step, because the message is written during that frame.
    DebugLines lines;
    Step();
    // The broom bar and its slider are unset too but not named, so a player can run without them.
    EXPECT_EQ(lines.Text(),
              "[debug] game::Player on \"Player\" is turned off: mBody, joystick, radar, handAnim not set\n");
    EXPECT_FALSE(bare->enabled());
    EXPECT_FALSE(manager->mPlayer) << "the game flow never sees it";
}

// The look a kill lands with, at the victim: by the weapon, and none for a
// victim that was reporting already (it stands on).
struct HitCase {
    // The first two fields set up the kill; the last two are the play counts expected of each
    // effect.
    bool gun;
    bool reporting;
    int slashes;
    int shots;
};

class HitLookTest : public PlayerTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitLookTest, TheKillsLookLandsAtTheVictimByWeapon) {
    const HitCase& c = GetParam();
    Build();
    auto* rig = camera->gameObject()->AddComponent<game::CameraControl>();
    level->numCrewmate = 2;
    level->colorCrewmates = {{0.2f, 0.4f, 0.9f, 1.0f}};
    content::CrewmateInfo info;
    info.pos = {0, 0, 1.3f};
    game::Crewmate* crewmate = content::HuntScene::BuildCrewmate(info, "Victim", {});
    Step(2);
    auto effect = [](const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        return object->AddComponent<game::Flourish>();
    };
    player->slashEffect = effect("Slash");
    player->shotEffect = effect("Shot");
    // The weapon is told here by currentGun alone; the manager's currentWeapon is left as it was.
    if (c.gun) player->currentGun = engine::GameObject::Create("Gun")->AddComponent<game::Gun>();
    crewmate->isSuprise = c.reporting;

    // Set directly, without SetTargetToKill, and no frame follows, so the counts below come from
    // the one TargetDie call.
    player->target = crewmate->transform();
    player->TargetDie();

    EXPECT_EQ(player->slashEffect->PlayCount(), c.slashes);
    EXPECT_EQ(player->shotEffect->PlayCount(), c.shots);
    // The camera jolts once for each look played: once for either weapon, and not at all for a
    // victim that was reporting.
    EXPECT_EQ(rig->JoltCount(), c.slashes + c.shots);
    for (game::Flourish* shown : {player->slashEffect.Get(), player->shotEffect.Get()}) {
        // An effect that never played was never placed, so it has no position to check.
        if (shown->PlayCount() == 0) continue;
        EXPECT_EQ(shown->transform()->Position(), crewmate->transform()->Position());
    }
}

INSTANTIATE_TEST_SUITE_P(Weapons, HitLookTest,
                         ::testing::Values(HitCase{false, false, 1, 0}, HitCase{true, false, 0, 1},
                                           HitCase{false, true, 0, 0}, HitCase{true, true, 0, 0}));

}  // namespace
