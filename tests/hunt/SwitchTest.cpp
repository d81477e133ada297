#include <string>
#include <vector>

#include "ShipLevelTest.h"
#include "engine/core/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/SunDimmer.h"
#include "game/crew/Crewmate.h"
#include "game/hunt/ButtonDoor.h"
#include "game/hunt/ButtonLightOff.h"
#include "game/hunt/Door.h"
#include "game/hunt/LevelManager.h"
#include "game/hunt/LightOff.h"
#include "game/screens/TurnOffLightPopup.h"
#include "game/screens/UIManager.h"

namespace {

using game::Constant;
using game::Door;
using game::LightOff;

// Level 3 is the first whose rooms have a door.
constexpr int FIRST_DOOR_LEVEL = 3;

class DoorTest : public ShipLevelTest {
protected:
    // Where the player stands to work the door: inside the room, at its switch.
    static glm::vec3 SwitchSpot(const Door* door) { return door->transform()->TransformPoint({0.0f, 0.0f, -1.0f}); }
    static bool Blocks(const Door* door) { return door->transform()->Find("Blocker")->gameObject()->activeSelf(); }

    Door* FirstDoor() {
        const auto doors = Active<Door>();
        EXPECT_FALSE(doors.empty());
        return doors.empty() ? nullptr : doors.front();
    }
    void ExpectOpen(const Door* door, bool open) {
        EXPECT_EQ(door->isOpen, open);
        EXPECT_EQ(door->mAnim->CurrentStateName(), open ? "Opened" : "Closed");
        EXPECT_EQ(Blocks(door), !open);
    }
};

TEST_F(DoorTest, EachTapOnItsButtonClosesOrOpensTheDoor) {
    Play(Level(FIRST_DOOR_LEVEL));
    Door* door = FirstDoor();
    ASSERT_TRUE(door);
    ExpectOpen(door, true);
    EXPECT_FALSE(door->uiVentGroup->activeSelf());

    StandAt(SwitchSpot(door));
    ASSERT_TRUE(door->uiVentGroup->activeSelf());
    // The body and the reach sphere both touch the switch: still one handler.
    EXPECT_EQ(door->buttonDoor->OnClick.Count(), 1u);
    for (bool open : {false, true, false}) {
        Tap(door->buttonDoor.Get());
        Seconds(0.5f);
        ExpectOpen(door, open);
    }

    StandAt(SwitchSpot(door) - door->transform()->Forward() * 4.0f);
    EXPECT_FALSE(door->uiVentGroup->activeSelf());
    EXPECT_FALSE(door->buttonDoor->OnClick);
}

// The door belongs to the ship: a level that ends with it closed, the player
// still at its switch, leaves it to the next level that uses its room.
TEST_F(DoorTest, ADoorLeftClosedStartsTheNextLevelOpenAndUntouched) {
    Play(Level(FIRST_DOOR_LEVEL));
    Door* door = FirstDoor();
    ASSERT_TRUE(door);
    StandAt(SwitchSpot(door));
    Tap(door->buttonDoor.Get());
    Seconds(0.5f);
    ExpectOpen(door, false);

    Play(Level(FIRST_DOOR_LEVEL));
    ExpectOpen(door, true);
    EXPECT_FALSE(door->uiVentGroup->activeSelf());
    EXPECT_FALSE(door->buttonDoor->OnClick);

    StandAt(SwitchSpot(door));
    Tap(door->buttonDoor.Get());
    Seconds(0.5f);
    ExpectOpen(door, false);
}

class LightSwitchTest : public ShipLevelTest {
protected:
    LightOff* lightSwitch = nullptr;

    // Level 50's rooms hold one switch.
    void PlayWithSwitch(const content::LevelData& data, bool start = true) {
        Play(data, start);
        const auto switches = Active<LightOff>();
        ASSERT_EQ(switches.size(), 1u);
        lightSwitch = switches.front();
    }
    void TouchSwitch() { StandAt(lightSwitch->transform()->TransformPoint({0.0f, 0.0f, -0.8f})); }
    bool Visible() const { return lightSwitch->transform()->Find("Plate")->gameObject()->activeInHierarchy(); }
    bool ButtonShows() const { return lightSwitch->uiVentGroup->activeSelf() && lightSwitch->buttonDoor->OnClick; }

    // What darkness does to every crewmate and light of the level. A level
    // that has ended has no crew list left to light up again.
    void ExpectDark(bool dark, bool crewToo = true) {
        EXPECT_EQ(manager->isLightOff, dark);
        const auto crew = Active<game::Crewmate>();
        ASSERT_FALSE(crew.empty());
        for (const game::Crewmate* c : crewToo ? crew : std::vector<game::Crewmate*>{}) {
            EXPECT_FLOAT_EQ(c->radar->radius, dark ? Constant::RADIUS_RADAR_LIGHT_OFF : Constant::RADIUS_RADAR_LIGHT_ON)
                << c->gameObject()->name;
            EXPECT_EQ(c->lightPoint->activeSelf(), dark) << c->gameObject()->name;
        }
        EXPECT_EQ(player->lightPoint->activeSelf(), dark);
        EXPECT_EQ(game::UIManager::Instance->lightElec->activeSelf(), dark);
        // The sun dims there over a moment of its own.
        EXPECT_EQ(engine::GameObject::Find("Directional Light")->GetComponent<game::SunDimmer>()->Lit(), !dark);
        EXPECT_EQ(lightSwitch->mAnim->CurrentStateName(), dark ? "Off" : "On");
    }
};

TEST_F(LightSwitchTest, FromLevelFiftyATapDarkensTheShipForEightSecondsAndASecondTapChangesNothing) {
    PlayWithSwitch(Level(Constant::LEVEL_UNLOCK_LIGHT_OFF));
    TouchSwitch();
    ASSERT_TRUE(ButtonShows());
    EXPECT_EQ(lightSwitch->buttonDoor->OnClick.Count(), 1u);

    Tap(lightSwitch->buttonDoor.Get());
    ExpectDark(true);
    Seconds(3.0f);
    Tap(lightSwitch->buttonDoor.Get());
    Seconds(Constant::TIME_OFF_ELECTRIC - 3.0f - 0.4f);
    ExpectDark(true);
    Seconds(0.4f);
    ExpectDark(false);
}

TEST_F(LightSwitchTest, AWinInTheDarkBringsTheLightsBackAtOnce) {
    PlayWithSwitch(Level(Constant::LEVEL_UNLOCK_LIGHT_OFF));
    TouchSwitch();
    Tap(lightSwitch->buttonDoor.Get());
    Seconds(3.0f);
    game::LevelManager::Instance->EndLevel(true);
    Step();
    ExpectDark(false, /*crewToo=*/false);
    EXPECT_FALSE(manager->IsInvoking("TurnOnElec"));
}

// One level's rooms hold the switch where that level offers it less or
// nothing; level 50, played next with the same room, offers it whole.
struct OfferCase {
    const char* name;
    int level;
    bool hasLightOff;
    bool visible;
    bool usable;
};

class LightOfferTest : public LightSwitchTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(LightOfferTest, EachLevelDecidesWhatTheSwitchOffersAndTheNextDecidesAfresh) {
    const OfferCase& c = GetParam();
    content::LevelData data = Level(Constant::LEVEL_UNLOCK_LIGHT_OFF);
    data.level = c.level;
    data.hasLightOff = c.hasLightOff;
    PlayWithSwitch(data);
    TouchSwitch();
    EXPECT_EQ(Visible(), c.visible);
    EXPECT_EQ(ButtonShows(), c.usable);

    PlayWithSwitch(Level(Constant::LEVEL_UNLOCK_LIGHT_OFF));
    EXPECT_TRUE(Visible());
    TouchSwitch();
    ASSERT_TRUE(ButtonShows());
    Tap(lightSwitch->buttonDoor.Get());
    EXPECT_TRUE(manager->isLightOff);
}

INSTANTIATE_TEST_SUITE_P(Levels, LightOfferTest,
                         ::testing::Values(OfferCase{"Level49", Constant::LEVEL_UNLOCK_LIGHT_OFF - 1, true, true, false},
                                           OfferCase{"Level50", Constant::LEVEL_UNLOCK_LIGHT_OFF, true, true, true},
                                           OfferCase{"Level52WithoutSwitch", 52, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LightSwitchTest, TheNoteOfTheSwitchShowsOnTheFirstLevelFromFiftyOnly) {
    const auto noteShows = [this] {
        return world.FindObjectOfType<game::TurnOffLightPopup>()->popupUnlock->activeSelf();
    };
    content::LevelData early = Level(Constant::LEVEL_UNLOCK_LIGHT_OFF);
    early.level = Constant::LEVEL_UNLOCK_LIGHT_OFF - 1;
    PlayWithSwitch(early, /*start=*/false);
    EXPECT_FALSE(noteShows());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("LightOff"));

    PlayWithSwitch(Level(Constant::LEVEL_UNLOCK_LIGHT_OFF), /*start=*/false);
    EXPECT_TRUE(noteShows());
    EXPECT_EQ(engine::PlayerPrefs::GetString("LightOff", ""), "LightOff");

    PlayWithSwitch(Level(Constant::LEVEL_UNLOCK_LIGHT_OFF + 1), /*start=*/false);
    EXPECT_FALSE(noteShows());
}

// The level manager darkens the level before its crew and player have
// started: each takes on the dark as it joins, and no switch-on is due.
TEST_F(LightSwitchTest, ARetryBoughtWithAnAdStartsDarkForEveryoneAndStaysDark) {
    manager->hasRetryReward = true;
    PlayWithSwitch(Level(Constant::LEVEL_UNLOCK_LIGHT_OFF));
    ExpectDark(true);
    Seconds(Constant::TIME_OFF_ELECTRIC + 1.0f);
    ExpectDark(true);

    game::LevelManager::Instance->EndLevel(true);
    Step();
    ExpectDark(false, /*crewToo=*/false);
    EXPECT_FALSE(manager->hasRetryReward);
}

}  // namespace
