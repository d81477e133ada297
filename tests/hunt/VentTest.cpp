/*
 * Exercises the vents of a hunt level through the running game: which ones a level lists, dropping
 * in and climbing out, the ways from one vent to another, and the treasure a vent may hold. Load
 * fills `next`, which the registered "VentLevel" scene is built from, and Play goes on to start
 * the level; DropInto then takes the player below a hatch. Random numbers come from the `draws`
 * queue, so a test that wants a certain treasure has to queue its numbers before the level draws
 * them. Clicks go either through a tap on the screen, which other UI can block, or straight to the
 * button's ClickKill.
 */
#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "HuntTest.h"
#include "content/levels/LevelData.h"
#include "content/scenes/HuntFeel.h"
#include "content/scenes/HuntScene.h"
#include "content/scenes/ShipRooms.h"
#include "engine/core/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "game/core/IAdService.h"
#include "game/crew/Crewmate.h"
#include "engine/ui/Selectable.h"
#include "game/hunt/BonusTreasure.h"
#include "game/hunt/ButtonKill.h"
#include "game/hunt/ButtonVent.h"
#include "game/hunt/ButtonVentTrip.h"
#include "game/hunt/CameraControl.h"
#include "game/hunt/Flourish.h"
#include "game/hunt/LevelManager.h"
#include "game/hunt/Player.h"
#include "game/hunt/Room.h"
#include "game/hunt/Vent.h"
#include "game/screens/PauseScreen.h"

namespace {

using game::BonusTreasure;
using game::Player;
using game::TypeTreasure;
using game::Vent;

// The ship's rooms used here, by their index in the ship file.
constexpr int GALLEY = 0, ENGINE_BAY = 1, REACTOR = 2, BRIDGE = 3, CARGO = 4, LAUNDRY = 5;
// The same numbers serve as room ids in a level's listRoom and as indices into the manager's
// listRoom, so they must follow the order of the ship file.
constexpr int INFIRMARY = 8, COMMS = 9, OBSERVATORY = 10;

// Stands in for the ad manager: counts the videos asked for and, when told
// to, pays the treasure at once as the real one does when a video ends.
class FakeAds : public engine::Component, public game::IAdService {
public:
    // Counts each call, whatever the reward type and whether or not it pays.
    int requests = 0;
    // Set to false to leave a claim waiting, so a test can act before it calls OnTakeTreasure
    // itself.
    bool pays = true;

    void RequestAdsAtStartGame() override {}
    void ShowRewardAd(game::TypeReward typeReward) override {
        ++requests;
        // The payout runs inside the request, so its effects can be checked as soon as
        // OnClickClaim returns, with no step in between.
        if (pays && typeReward == game::TypeReward::Treasure && BonusTreasure::Instance)
            BonusTreasure::Instance->OnTakeTreasure();
    }
};

// Hunt levels built by the game's own scene builder on the ship's real
// rooms, with the player alone in them.
class VentTest : public HuntTest {
protected:
    // Read by the scene's builder at load time, so it must be filled before LoadScene.
    content::LevelData next;
    std::deque<int> draws;  // scripted draws; 0 once they run out

    VentTest() {
        engine::Screen::SetSize(540, 960);
        // The level brings its own camera, which follows the player.
        engine::Destroy(camera->gameObject());
        // The rooms hang under the manager and not in the level's scene, so VentsOf can reach
        // their vents even when no level is loaded.
        content::ShipRooms::Build(*manager, manager->transform());
        // The lambda looks at `next` when it runs, not now, so one scene name serves every level
        // that Load describes.
        world.RegisterScene("VentLevel", [this] { content::HuntScene::Build(next); });
        // Both bounds are ignored, so a scripted number must already lie in the range its caller
        // expects.
        manager->randomRange = [this](int, int) {
            if (draws.empty()) return 0;
            const int d = draws.front();
            draws.pop_front();
            return d;
        };
    }

    // Loads a level of these rooms, side by side twelve units apart, up to
    // its start button. No key is offered.
    void Load(std::vector<int> rooms, int number) {
        // A fresh record drops the rooms of an earlier Load; some tests load two levels in a row.
        next = content::LevelData{};
        next.level = number;
        // Room i stands at x = 12 * i, so the third room of a level is at x = 24.
        for (size_t i = 0; i < rooms.size(); ++i)
            next.listRoom.push_back({rooms[i], {12.0f * static_cast<float>(i), 0, 0}, glm::vec3(0.0f), glm::vec3(1.0f)});
        // The manager and the record must name the same level, and both are set before the scene
        // loads.
        manager->currentLevelTakeKey = number;
        world.LoadScene("VentLevel");
        Step(2);
    }
    // Below level 4, where no treasure is drawn.
    void Play(std::vector<int> rooms, int number = 3) {
        Load(std::move(rooms), number);
        manager->StartGame();
        Step(2);
    }

    // Looked up on each call, so no test holds on to the player of a level that a later Load
    // replaces.
    Player* player() const { return world.FindObjectOfType<Player>(); }

    // Takes the room's number in the ship, not its place in the level: in {COMMS, OBSERVATORY} the
    // Observatory is still 10, not 1.
    std::vector<Vent*> VentsOf(int room) const {
        return manager->listRoom[static_cast<size_t>(room)]->GetComponentsInChildren<Vent>(true);
    }
    std::set<const game::IVent*> Listed() const {
        std::set<const game::IVent*> listed;
        for (const auto& link : manager->listVents) listed.insert(link.Get());
        return listed;
    }

    // Puts the player on the hatch and lets the contacts come in.
    void StandOn(const Vent* vent) {
        const glm::vec3 at = vent->transform()->Position();
        // Only x and z come from the hatch; the height is set to 0 whatever the vent's own height
        // is.
        player()->transform()->SetPosition({at.x, 0.0f, at.z});
        Step(4);
    }
    void TapOn(const glm::vec3& point) {
        // The point is projected through the main camera as it stands now, so the tap lands where
        // the player would see the thing.
        input.Tap(glm::vec2(engine::Camera::main()->WorldToScreenPoint(point)));
        Step(3);
    }
    // On the hatch, give or take the floor's push once gravity is back.
    static void ExpectOn(const Vent* vent, const Player* player) {
        const glm::vec3 at = player->transform()->Position(), hatch = vent->transform()->Position();
        // Measures in the floor plane only. An offset of 0.1 by 0.1 is about 0.14 and passes; 0.12
        // by 0.1 is about 0.16 and fails.
        EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(hatch.x, hatch.z)), 0.15f);
    }
    void TapButtonOf(const Vent* vent) { TapOn(vent->buttonVent->transform()->Position()); }
    void DropInto(Vent* vent) {
        // The contact has to come first, because the vent gives its button a handler only once the
        // player touches it. The click itself toggles: on a vent the player is already in, it
        // climbs out.
        StandOn(vent);
        vent->buttonVent->ClickKill();
        Step();
    }
    static bool Shown(const Vent* vent) { return vent->uiVentGroup->activeSelf(); }

    // The returned pointer matters only to tests that count requests or hold the payout back.
    FakeAds* Ads() { return engine::GameObject::Create("Ads")->AddComponent<FakeAds>(); }
};

// ---- which vents a level has ----

struct RoomsCase {
    // Becomes the end of the test's name, so GoogleTest needs it unique and made of letters,
    // digits or underscores.
    const char* name;
    // Must include COMMS, whose vents the test looks at.
    std::vector<int> rooms;
    bool usable;
};

// VentTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class VentsOfALevel : public VentTest, public ::testing::WithParamInterface<RoomsCase> {};

TEST_P(VentsOfALevel, AreListedAndUsableOnlyWithMoreThanOneRoom) {
    const RoomsCase& c = GetParam();
    Play(c.rooms);
    for (Vent* vent : VentsOf(COMMS)) {
        // Listing does not depend on use: the vents of a one-room level are in the list although
        // they stay hidden.
        EXPECT_TRUE(Listed().count(vent));
        EXPECT_EQ(vent->objectRender->activeSelf(), c.usable);
        EXPECT_EQ(vent->planeInside->activeSelf(), c.usable);
        // The volume has to go with the picture, or an unseen vent could still meet the player's
        // colliders.
        EXPECT_EQ(vent->mVolume->enabled(), c.usable);
    }
    Vent* vent = VentsOf(COMMS).front();
    // Checks the effect as well as the flags: with the volume off, standing on the hatch brings up
    // no button and no handler.
    StandOn(vent);
    EXPECT_EQ(Shown(vent), c.usable);
    EXPECT_EQ(static_cast<bool>(vent->buttonVent->OnClick), c.usable);
}

INSTANTIATE_TEST_SUITE_P(Levels, VentsOfALevel,
                         ::testing::Values(RoomsCase{"OneRoom", {COMMS}, false},
                                           RoomsCase{"TwoRooms", {COMMS, OBSERVATORY}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VentTest, AVentWokenOutsideAHuntLevelIsListedAndHidden) {
    // The precondition of the test: no level is loaded, so there is nothing to say that the vents
    // can be used.
    ASSERT_FALSE(game::LevelManager::Instance);
    // Activating the room is what wakes its vents here, in place of a level load.
    manager->listRoom[COMMS]->SetActive(true);
    for (Vent* vent : VentsOf(COMMS)) {
        EXPECT_TRUE(Listed().count(vent));
        EXPECT_FALSE(vent->objectRender->activeSelf());
        EXPECT_FALSE(vent->mVolume->enabled());
    }
}

TEST_F(VentTest, AThreeRoomLevelListsExactlyItsVentsWhateverTheLevelBeforeUsed) {
    // Reactor is in both levels, so its vents must not be listed twice, while those of Engine Bay
    // and Laundry must leave the list.
    Play({ENGINE_BAY, REACTOR, LAUNDRY});
    Play({REACTOR, BRIDGE, CARGO});
    std::set<const game::IVent*> expected;
    for (int room : {REACTOR, BRIDGE, CARGO})
        for (Vent* vent : VentsOf(room)) expected.insert(vent);
    // Guards the comparison below: were no vents found, an empty list would match an empty set.
    EXPECT_EQ(expected.size(), 4u);
    EXPECT_EQ(Listed(), expected);
    // Listed() returns a set, which hides duplicates; the raw size shows a vent that was added
    // twice.
    EXPECT_EQ(manager->listVents.size(), expected.size());
}

// ---- dropping in and climbing out ----

TEST_F(VentTest, ATapDropsInAndASecondClimbsOutOfTheSameVentEachTimeOpeningTheHatch) {
    Play({COMMS, OBSERVATORY});
    Vent* vent = VentsOf(COMMS).front();
    StandOn(vent);
    // Body and reach sphere both touch it, and the button keeps one pair.
    ASSERT_EQ(player()->ventsTouched.size(), 2u);
    ASSERT_TRUE(Shown(vent));
    // Two contacts that each added a pair would make four.
    EXPECT_EQ(vent->buttonVent->OnClick.Count(), 2u);
    EXPECT_EQ(vent->txtButton->text, Vent::TEXT_DROP_IN);

    TapButtonOf(vent);
    EXPECT_TRUE(player()->inVent);
    EXPECT_EQ(player()->currentVent, vent);
    EXPECT_FLOAT_EQ(player()->transform()->Position().y, Player::VENT_DEPTH);
    // A kinematic body without gravity stays at the depth it was put at. Both settings have to be
    // undone on the way out, which is checked after the second tap.
    EXPECT_TRUE(player()->mBody->isKinematic);
    EXPECT_FALSE(player()->mBody->useGravity);
    EXPECT_TRUE(vent->mAnim->IsInState("Open"));
    EXPECT_EQ(vent->txtButton->text, Vent::TEXT_CLIMB_OUT);

    Seconds(1.0f);  // the hatch shuts again
    // Needed for the later check of "Open": were the hatch still open from the drop, that check
    // would pass without a second opening.
    ASSERT_FALSE(vent->mAnim->IsInState("Open"));
    TapButtonOf(vent);
    EXPECT_FALSE(player()->inVent);
    EXPECT_FALSE(player()->currentVent);
    EXPECT_FALSE(player()->mBody->isKinematic);
    EXPECT_TRUE(player()->mBody->useGravity);
    EXPECT_TRUE(vent->mAnim->IsInState("Open"));
    EXPECT_TRUE(Shown(vent)) << "standing on it, the player may drop in again";
    EXPECT_EQ(vent->txtButton->text, Vent::TEXT_DROP_IN);
}

// Smoke puffs out of the hatch as the player drops in and as it climbs out,
// and clears by itself.
TEST_F(VentTest, DroppingInAndClimbingOutEachPuffSmokeThatClears) {
    Play({COMMS, OBSERVATORY});
    Vent* vent = VentsOf(COMMS).front();
    ASSERT_TRUE(vent->puff);
    StandOn(vent);
    // Shows that standing on the hatch is not enough to start the smoke.
    EXPECT_FALSE(vent->puff->gameObject()->activeSelf());
    TapButtonOf(vent);
    EXPECT_TRUE(vent->puff->gameObject()->activeSelf());
    EXPECT_EQ(vent->puff->PlayCount(), 1);
    // Waits just past the puff's length, so the margin is 0.05 s.
    Seconds(content::HuntFeel::TIME_PUFF + 0.05f);
    EXPECT_FALSE(vent->puff->gameObject()->activeSelf());
    TapButtonOf(vent);
    EXPECT_TRUE(vent->puff->gameObject()->activeSelf());
    // The count goes on from the first puff, so 2 means that it played anew and was not merely
    // shown again.
    EXPECT_EQ(vent->puff->PlayCount(), 2);
}

TEST_F(VentTest, ThePlayerInsideKeepsTheButtonOutsideTheVolumeAndLosesItOnClimbingOutThere) {
    Play({COMMS, OBSERVATORY});
    Vent* vent = VentsOf(COMMS).front();
    DropInto(vent);
    ASSERT_TRUE(player()->inVent);
    // Below the floor the player's colliders may leave the vent's volume.
    player()->transform()->Translate({0, 0, 3.5f});
    Step(4);
    // Proves the contacts are gone; otherwise the button could still be showing because of them
    // and not because the player is inside.
    ASSERT_TRUE(player()->ventsTouched.empty());
    EXPECT_TRUE(Shown(vent));

    vent->buttonVent->ClickKill();
    EXPECT_FALSE(player()->inVent);
    // The player comes up away from the hatch, so no contact is left to keep the button, unlike
    // climbing out on the spot.
    EXPECT_FALSE(Shown(vent));
    EXPECT_FALSE(vent->buttonVent->OnClick);
}

// ---- the ways on ----

enum class Way { TapArrow, Stick, ArrowKey };

struct WayCase {
    const char* name;
    Way way;
};

class WayToANeighbour : public VentTest, public ::testing::WithParamInterface<WayCase> {};

TEST_P(WayToANeighbour, SlidesThereInHalfASecondAndClimbsOut) {
    Play({COMMS, OBSERVATORY});
    Vent* from = VentsOf(COMMS)[0];
    Vent* to = VentsOf(COMMS)[1];
    ASSERT_EQ(from->ventNeighbour.size(), 1u);
    // Fixes what index 0 means for the rest of the test: the one arrow of `from` leads to `to`.
    ASSERT_EQ(from->ventNeighbour[0], to);
    DropInto(from);
    Seconds(0.5f);  // the stick is free again after the drop
    ASSERT_EQ(from->arrows.size(), 1u);
    EXPECT_TRUE(from->arrows[0]->activeSelf());

    // The neighbour lies toward -z, which is down on the screen and the stick.
    switch (GetParam().way) {
        case Way::TapArrow: {
            const engine::Transform* arrow = from->arrows[0]->transform();
            // Aims at the centre of the arrow's box, turned into world space, because the box need
            // not be centred on the arrow's own origin.
            TapOn(arrow->TransformPoint(arrow->gameObject()->GetComponent<engine::BoxCollider>()->center));
            break;
        }
        case Way::Stick: input.SetStick({0.0f, -1.0f}); Step(2); break;
        case Way::ArrowKey: input.SetKey(engine::Key::Down, true); Step(2); break;
    }
    ASSERT_TRUE(player()->IsMovingVent());
    EXPECT_FALSE(from->arrows[0]->activeSelf());
    EXPECT_FALSE(Shown(from));
    // Both inputs are released whichever way was taken, so nothing held can act again at the
    // destination.
    input.SetStick({0.0f, 0.0f});
    input.SetKey(engine::Key::Down, false);
    // Half a second for the slide and 0.05 s to spare.
    Seconds(0.55f);

    EXPECT_FALSE(player()->IsMovingVent());
    EXPECT_FALSE(player()->inVent);
    ExpectOn(to, player());
    EXPECT_TRUE(player()->bodyRender->enabled());
    EXPECT_TRUE(Shown(to)) << "standing on it now";
    EXPECT_FALSE(Shown(from));
}

INSTANTIATE_TEST_SUITE_P(Ways, WayToANeighbour,
                         ::testing::Values(WayCase{"TapOnTheArrow", Way::TapArrow}, WayCase{"Stick", Way::Stick},
                                           WayCase{"ArrowKey", Way::ArrowKey}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VentTest, TheStickHeldThroughTheDropOrPushedWhereNoNeighbourLiesGoesNowhere) {
    Play({COMMS, OBSERVATORY});
    Vent* from = VentsOf(COMMS)[0];
    StandOn(from);
    input.SetStick({0.0f, -1.0f});  // toward the neighbour, before the drop
    Step();
    from->buttonVent->ClickKill();
    // WayToANeighbour moves after the same wait, so what keeps the player here is that the stick
    // was never let go since before the drop.
    Seconds(0.5f);
    EXPECT_FALSE(player()->IsMovingVent());

    input.SetStick({0.0f, 0.0f});
    // Letting go first makes the next push a fresh one, so only its direction can stop it: (1, 0)
    // is at right angles to the neighbour's (0, -1).
    Step(2);
    input.SetStick({1.0f, 0.0f});  // nothing lies that way
    Seconds(0.5f);
    EXPECT_FALSE(player()->IsMovingVent());
    EXPECT_TRUE(player()->inVent);
}

TEST_F(VentTest, ToCrewShowsOnlyWithCrewmatesElsewhereAndGoesToTheirRoom) {
    // Infirmary stands between the two, so the crew's room is at x = 24 and not the next one
    // along.
    Play({COMMS, INFIRMARY, OBSERVATORY});
    Vent* from = VentsOf(COMMS)[0];
    Vent* crewVent = VentsOf(OBSERVATORY)[0];
    DropInto(from);
    EXPECT_FALSE(from->buttonToCrew->gameObject()->activeSelf()) << "no crewmate anywhere";

    // The room's count is set by hand; no crewmate has to be built for the button to appear.
    crewVent->mRoom->numCremates = 1;
    Step();
    // Asks for the whole hierarchy, because the next line taps the button on the screen.
    ASSERT_TRUE(from->buttonToCrew->gameObject()->activeInHierarchy());
    TapOn(from->buttonToCrew->transform()->Position());
    ASSERT_TRUE(player()->IsMovingVent());
    EXPECT_FALSE(player()->bodyRender->enabled()) << "hidden on the long way";
    Seconds(0.6f);

    EXPECT_FALSE(player()->inVent);
    ExpectOn(crewVent, player());
    EXPECT_TRUE(player()->bodyRender->enabled());
}

TEST_F(VentTest, APlayerInAVentHasNoKillButtonAndGetsItBackOnClimbingOut) {
    Play({COMMS, OBSERVATORY});
    Vent* vent = VentsOf(COMMS).front();
    game::LevelManager::Instance->numCrewmate = 2;
    game::LevelManager::Instance->colorCrewmates = {{0.2f, 0.4f, 0.9f, 1.0f}};
    content::CrewmateInfo info;
    // Close enough to be in reach from the hatch, as the first check of shows() confirms.
    info.pos = vent->transform()->Position() + glm::vec3(0.9f, 0.0f, 0.0f);
    game::Crewmate* crewmate = content::HuntScene::BuildCrewmate(info, "Victim", {});
    // True only with both the canvas and the click handler present, so a false result needs just
    // one of them gone. The direct ClickKill further down covers a handler that was left behind.
    const auto shows = [crewmate] {
        return crewmate->canvasHUD->gameObject()->activeSelf() && static_cast<bool>(crewmate->buttonKill->OnClick);
    };
    StandOn(vent);
    ASSERT_TRUE(shows());

    vent->buttonVent->ClickKill();
    Step();
    ASSERT_TRUE(player()->inVent);
    EXPECT_FALSE(shows());
    crewmate->transform()->SetPosition(info.pos + glm::vec3(0.1f, 0.0f, 0.0f));  // a fresh contact, still below
    Step(4);
    EXPECT_FALSE(shows());
    crewmate->buttonKill->ClickKill();
    Step();
    // An empty target means the click started no kill.
    EXPECT_FALSE(player()->target);

    vent->buttonVent->ClickKill();
    Step(2);
    ASSERT_FALSE(player()->inVent);
    EXPECT_TRUE(shows());
}

TEST_F(VentTest, ATapOnAVentButtonDuringTheSlideChangesNothing) {
    Play({COMMS, OBSERVATORY});
    Vent* from = VentsOf(COMMS)[0];
    Vent* to = VentsOf(COMMS)[1];
    DropInto(from);
    // The index is a place in ventNeighbour, so this starts the same trip as the arrow, without a
    // tap.
    from->OnClickChangeVent(0);
    Step(24);  // near enough now to touch the destination
    // These two checks pin the moment: the slide is still going on, yet the destination's button
    // already has a handler, so the click on it has something to call.
    ASSERT_TRUE(player()->IsMovingVent());
    ASSERT_TRUE(to->buttonVent->OnClick);
    for (Vent* vent : {from, to}) vent->buttonVent->ClickKill();
    Seconds(0.5f);
    EXPECT_FALSE(player()->inVent);
    // A click that had taken effect could have stopped the trip or dropped the player in again; it
    // ends outside, on the destination.
    ExpectOn(to, player());
}

// ---- treasure ----

struct PlacementCase {
    const char* name;
    int level;
    std::vector<int> rooms;
    bool placed;
};

class TreasurePlacement : public VentTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(TreasurePlacement, HappensOnceAsPlayStartsWhereTheVentsCanBeUsed) {
    const PlacementCase& c = GetParam();
    Play(c.rooms, c.level);
    // Leaves time for a second placement, which would show up as a count of 2.
    Seconds(1.0f);
    int holding = 0;
    for (const auto& link : manager->listVents) {
        // The list holds the IVent interface, while hasTreasure and the glow belong to Vent.
        const auto* vent = dynamic_cast<const Vent*>(link.Get());
        holding += vent->hasTreasure;
        EXPECT_EQ(vent->effectHasBonus->activeSelf(), vent->hasTreasure);
    }
    // Exactly one vent in a level 4 with two rooms; none with one room, where vents cannot be
    // used, and none in level 3.
    EXPECT_EQ(holding, c.placed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, TreasurePlacement,
                         ::testing::Values(PlacementCase{"Level4TwoRooms", 4, {COMMS, OBSERVATORY}, true},
                                           PlacementCase{"Level4OneRoom", 4, {COMMS}, false},
                                           PlacementCase{"Level3", 3, {COMMS, OBSERVATORY}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class TreasureTest : public VentTest {
protected:
    // Null until PlayWithTreasure has run.
    Vent* treasure = nullptr;

    // A level whose treasure, `c` of the kind draw, lies in Comms' first vent.
    void PlayWithTreasure(int c) {
        // The queue is used up in order: 0, then the kind, then the vent's index, which is added
        // below once the level's list exists.
        draws = {0, c};
        Load({COMMS, OBSERVATORY}, 12);
        // The vent is drawn from the list of the level's vents.
        treasure = VentsOf(COMMS)[0];
        // The index is a place in listVents, not in the room: if Comms' first vent is third in the
        // list, 2 is queued.
        const auto it = std::find(manager->listVents.begin(), manager->listVents.end(), treasure);
        draws.push_back(static_cast<int>(it - manager->listVents.begin()));
        // Comes after the last push, because the treasure is placed as play starts; with the queue
        // empty the vent draw would be 0, whichever vent that is.
        manager->StartGame();
        Step(2);
        ASSERT_TRUE(treasure->hasTreasure);
    }
    BonusTreasure* popup() const { return BonusTreasure::Instance; }
    bool Open() const { return popup()->root->activeSelf(); }
};

TEST_F(TreasureTest, GlowsUntilTakenAndThePopupPaysOnceWithTheKillerOnTheVent) {
    PlayWithTreasure(200);  // SmallMoney
    FakeAds* ads = Ads();
    EXPECT_TRUE(treasure->effectHasBonus->activeSelf());
    Seconds(2.0f);
    EXPECT_TRUE(treasure->effectHasBonus->activeSelf());
    // Read before the drop, so the later check measures only what the claim paid.
    const int money = manager->currentMoney;

    DropInto(treasure);
    ASSERT_TRUE(Open());
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(popup()->content->text, "600 Money");
    EXPECT_TRUE(popup()->iconMoney->activeSelf());
    EXPECT_FALSE(popup()->iconElec->activeSelf());

    popup()->OnClickClaim();
    // The second claim comes after the first has been paid and must neither ask for another video
    // nor add money again.
    popup()->OnClickClaim();
    EXPECT_EQ(ads->requests, 1);
    EXPECT_EQ(manager->currentMoney, money + game::Constant::SMALL_MONEY_IN_TREASURE);
    EXPECT_FALSE(Open());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(treasure->hasTreasure);
    EXPECT_FALSE(treasure->effectHasBonus->activeSelf());
    EXPECT_FALSE(player()->inVent);
    ExpectOn(treasure, player());

    treasure->buttonVent->ClickKill();  // in again: nothing left to offer
    Step();
    EXPECT_TRUE(player()->inVent);
    EXPECT_FALSE(Open());
}

struct FireworkCase {
    const char* name;
    // Handed to PlayWithTreasure as the kind draw.
    int draw;
    bool firework;
};

class TreasureFirework : public TreasureTest, public ::testing::WithParamInterface<FireworkCase> {};

// Money bursts into a firework for a moment; other treasure does not.
TEST_P(TreasureFirework, BurstsOnlyForMoneyAndGoesAgain) {
    PlayWithTreasure(GetParam().draw);
    Ads();
    engine::GameObject* firework = game::CameraControl::Instance->fireworkMoney.Get();
    ASSERT_TRUE(firework);
    EXPECT_FALSE(firework->activeSelf());
    DropInto(treasure);
    popup()->OnClickClaim();
    // Proves that the claim went through; without it the case that expects no firework would pass
    // even if nothing had been claimed.
    ASSERT_FALSE(treasure->hasTreasure);
    EXPECT_EQ(firework->activeSelf(), GetParam().firework);
    Seconds(game::CameraControl::TIME_FIREWORK + 0.1f);
    EXPECT_FALSE(firework->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Kinds, TreasureFirework,
                         ::testing::Values(FireworkCase{"Money", 200, true}, FireworkCase{"SpeedOrDark", 900, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TreasureTest, DecliningRestoresTimeAndLeavesTheGlow) {
    PlayWithTreasure(900);  // Speed or Electric
    DropInto(treasure);
    ASSERT_TRUE(Open());
    popup()->OnNoThank();
    EXPECT_FALSE(Open());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    // Unlike a claim, declining leaves the treasure in the vent.
    EXPECT_TRUE(treasure->hasTreasure);
    EXPECT_TRUE(treasure->effectHasBonus->activeSelf());
}

// The keys stay on the popup while time stands still: Enter takes its main
// button, Escape its way out.
class TreasureKeysTest : public TreasureTest, public ::testing::WithParamInterface<engine::Key> {};

TEST_P(TreasureKeysTest, AnswerThePopupAndNothingBehindIt) {
    const bool claims = GetParam() == engine::Key::Enter;
    PlayWithTreasure(900);
    FakeAds* ads = Ads();
    DropInto(treasure);
    ASSERT_TRUE(Open());
    // Escape acts at once; Enter's first press shows the focus, on the main button.
    for (int press = 0; press < (claims ? 2 : 1); ++press) {
        input.SetKey(GetParam(), true);
        Step();
        // Down for one step and up for the next, so the second round counts as a new press and not
        // as a key held.
        input.SetKey(GetParam(), false);
        Step();
        if (press == 0 && claims) {
            EXPECT_EQ(engine::UiSystem::Current()->focus.focused()->gameObject()->name, "ButtonClaim");
        }
    }
    EXPECT_EQ(ads->requests, claims ? 1 : 0);
    EXPECT_FALSE(Open());
    EXPECT_EQ(treasure->hasTreasure, !claims);
    EXPECT_EQ(player()->inVent, !claims);  // paid, the killer climbs out
    // Gives anything behind the popup that also took the key time to show itself by stopping the
    // clock.
    Seconds(0.5f);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Keys, TreasureKeysTest, ::testing::Values(engine::Key::Enter, engine::Key::Escape),
                         [](const auto& info) { return std::string(info.param == engine::Key::Enter ? "Enter" : "Escape"); });

TEST_F(TreasureTest, ATapOnTheVentButtonBehindThePopupDoesNotReachIt) {
    PlayWithTreasure(200);
    DropInto(treasure);
    ASSERT_TRUE(Open());
    // Has to be a tap on the screen: calling ClickKill directly would go past the popup and prove
    // nothing. Had the tap got through, the player would have climbed out.
    TapButtonOf(treasure);
    EXPECT_TRUE(player()->inVent);
    EXPECT_TRUE(Open());
}

TEST_F(TreasureTest, APayoutWhileThePlayerIsOutOfThatVentDoesNotDropItIn) {
    PlayWithTreasure(200);
    FakeAds* ads = Ads();
    // The claim now only asks for the video; the payout comes later by hand.
    ads->pays = false;
    DropInto(treasure);
    popup()->OnClickClaim();
    treasure->buttonVent->ClickKill();  // out before the video pays
    ASSERT_FALSE(player()->inVent);
    // Taken after climbing out, so it is the height the payout must leave alone.
    const float height = player()->transform()->Position().y;

    popup()->OnTakeTreasure();
    EXPECT_FALSE(player()->inVent);
    // A payout that simply toggled the vent would send the player back down to VENT_DEPTH.
    EXPECT_FLOAT_EQ(player()->transform()->Position().y, height);
    EXPECT_FALSE(treasure->hasTreasure);
}

TEST_F(TreasureTest, ASceneChangeWithThePopupOpenLeavesTimeRunning) {
    PlayWithTreasure(200);
    DropInto(treasure);
    // Time must really be stopped here, or the check after the scene change would show nothing.
    ASSERT_EQ(engine::Time::timeScale, 0.0f);
    world.LoadScene("EjectScene");
    Step();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(TreasureTest, ARetryFromThePauseOverThePopupLeavesTimeRunning) {
    PlayWithTreasure(200);
    DropInto(treasure);
    auto* pause = world.FindObjectOfType<game::PauseScreen>();
    ASSERT_TRUE(pause);
    // The pause opens while time is already stopped, so one that put back the scale it found would
    // leave it at 0.
    pause->Pause();
    Step(2);
    world.LoadScene("EjectScene");
    Step(2);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(TreasureTest, ALevelStartClearsTreasureLeftByTheLevelBefore) {
    PlayWithTreasure(200);
    // Comms is in both levels and its vents outlast the load, so the flag and the glow go only if
    // starting a level clears them.
    Play({COMMS, INFIRMARY}, 3);  // no treasure is drawn before level 4
    for (Vent* vent : VentsOf(COMMS)) {
        EXPECT_FALSE(vent->hasTreasure);
        EXPECT_FALSE(vent->effectHasBonus->activeSelf());
    }
}

struct LineCase {
    TypeTreasure type;
    // No value and an empty text are different results: None has no line at all, while Skin has
    // one that is empty.
    std::optional<std::string> line;
};

// Needs no world or level, because ContentOf is a static function of the type alone.
class TreasureLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(TreasureLine, NamesWhatTheTreasureReallyGives) {
    EXPECT_EQ(BonusTreasure::ContentOf(GetParam().type), GetParam().line);
}

// The texts are written out in full, so a change to the wording or to an amount shown on the popup
// fails here.
INSTANTIATE_TEST_SUITE_P(Kinds, TreasureLine,
                         ::testing::Values(LineCase{TypeTreasure::TinyMoney, "400 Money"},
                                           LineCase{TypeTreasure::SmallMoney, "600 Money"},
                                           LineCase{TypeTreasure::MediumMoney, "800 Money"},
                                           LineCase{TypeTreasure::BigMoney, "1000 Money"},
                                           LineCase{TypeTreasure::Skin, ""},
                                           LineCase{TypeTreasure::Speed, "Slow time in 10 seconds"},
                                           // The darkness lasts TIME_OFF_ELECTRIC, 8 s.
                                           LineCase{TypeTreasure::Electric, "Turn off the light in 8S"},
                                           LineCase{TypeTreasure::None, std::nullopt}));

}  // namespace
