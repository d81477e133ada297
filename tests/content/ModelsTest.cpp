/*
 * Builds rooms, figures, hats, pets, weapons and loot through the content builders and checks what
 * they hand back: tags, layers, triggers, hidden effects and animation. Many expected values come
 * from the shipped ship data and item catalogues, so a room or hat added there is tested without a
 * new case. The animation tests set triggers or parameters on the built animators and then run a
 * Stage, because animations advance only as its world steps. An ASSERT stops a test where later
 * lines would index or dereference a part that was not built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShippedShip.h"
#include "content/models/Bodies.h"
#include "content/models/CrewFigure.h"
#include "content/models/Hats.h"
#include "content/models/Loot.h"
#include "content/models/Pets.h"
#include "content/models/Weapons.h"
#include "content/ship/RoomBuilder.h"
#include "content/ui/Palette.h"
#include "content/ship/ShipData.h"
#include "engine/core/AnimationSystem.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/Json.h"
#include "game/core/Constant.h"
#include "game/core/DataFolder.h"
#include "game/core/ListItemData.h"

using namespace content;
using engine::GameObject;

namespace {

// A world that plays animations, stepped at 60 frames a second.
struct Stage {
    engine::World world;
    Stage() { world.AddSystem<engine::AnimationSystem>(); }
    void Run(float seconds) { world.RunSeconds(seconds); }
};

// Fires a trigger on an animator and returns the events it played, in order.
std::vector<std::string> EventsOf(Stage& stage, engine::Animator* anim, std::initializer_list<const char*> names,
                                  const std::function<void()>& start, float seconds = 1.0f) {
    // Nothing here removes the handlers again, so they share ownership of the log; a reference to
    // a local vector would dangle if an event fired after the return.
    auto log = std::make_shared<std::vector<std::string>>();
    // Only the listed names are recorded. Each handler keeps the bare pointer, so a name must
    // outlive it, as string literals do.
    for (const char* e : names) anim->AddEventHandler(e, [log, e] { log->push_back(e); });
    // The handlers are in place before the callback runs, so even an event fired at once is
    // logged.
    start();
    stage.Run(seconds);
    return *log;
}

// A failed read is recorded against the calling test without stopping it, and text that does not
// parse gives a default-constructed list.
game::ListItemData Catalogue(const char* file) {
    const auto text = game::DataFolder::ReadText(std::string("items/") + file);
    EXPECT_TRUE(text) << file;
    return engine::FromJson<game::ListItemData>(text.value_or("")).value_or(game::ListItemData{});
}

// One trigger among several colliders is enough, and an object without colliders gives false.
bool IsTrigger(GameObject* o) {
    for (auto* c : o->GetComponents<engine::Collider>())
        if (c->isTrigger) return true;
    return false;
}

TEST(RoomBuilder, EveryPieceHasTheObjectsItsDataNames) {
    ASSERT_GE(Ship().rooms.size(), 12u);
    Stage stage;
    // Counts by index because Build takes the room's position in the ship and the data is looked
    // up by the same number.
    for (size_t i = 0; i < Ship().rooms.size(); ++i) {
        const RoomData& data = Ship().rooms[i];
        SCOPED_TRACE(data.name);
        const RoomParts room = RoomBuilder::Build(Ship(), static_cast<int>(i));
        EXPECT_EQ(room.root->name, data.name);
        EXPECT_TRUE(IsTrigger(room.volume));
        EXPECT_EQ(room.volume->layer, RoomBuilder::VOLUME_LAYER);
        // The sizes must agree before the loop pairs built tasks with data tasks by index.
        ASSERT_EQ(room.tasks.size(), data.tasks.size());
        for (size_t t = 0; t < data.tasks.size(); ++t)
            EXPECT_LT(glm::distance(room.tasks[t].root->transform()->Position(), data.tasks[t].pos), 1e-4f);
        ASSERT_EQ(room.vents.size(), data.vents.size());
        for (const auto& vent : room.vents) {
            EXPECT_EQ(vent.root->tag, game::Constant::TAG_VENT);
            EXPECT_TRUE(vent.volume->isTrigger);
            EXPECT_EQ(vent.tapTarget->tag, game::Constant::TAG_BUTTON_VENT);
            EXPECT_FALSE(vent.effectHasBonus->activeSelf());
        }
        ASSERT_EQ(room.doors.size(), data.doors.size());
        for (const auto& door : room.doors) {
            EXPECT_EQ(door.contact->tag, game::Constant::TAG_BUTTON_DOOR);
            // The player finds the door on the parent of what it touches.
            EXPECT_EQ(door.contact->transform()->Parent(), door.root->transform());
        }
        // Compares two booleans, so a switch missing from the room fails just as one built without
        // data does.
        EXPECT_EQ(room.lightSwitch.has_value(), !data.lightSwitch.empty());
        if (room.lightSwitch) {
            EXPECT_EQ(room.lightSwitch->root->tag, game::Constant::TAG_LIGHT_OFF);
            EXPECT_TRUE(room.lightSwitch->volume->isTrigger);
        }
        EXPECT_EQ(room.keySpawns.size(), data.keySpawns.size());
    }
}

TEST(ShipAnimations, ClosingADoorBlocksItsDoorwayAndOpeningFreesIt) {
    Stage stage;
    // Takes the first room with a door; the check against end() must come before the iterator is
    // turned into the index that Build wants.
    const auto it = std::find_if(Ship().rooms.begin(), Ship().rooms.end(), [](const RoomData& r) { return !r.doors.empty(); });
    ASSERT_NE(it, Ship().rooms.end());
    const RoomParts room = RoomBuilder::Build(Ship(), static_cast<int>(it - Ship().rooms.begin()));
    const RoomParts::Door& door = room.doors.front();
    engine::Transform* blocker = door.root->transform()->Find("Blocker");
    engine::Transform* panel = door.root->transform()->Find("PanelL");
    ASSERT_TRUE(blocker && panel);
    // Before any trigger the door must settle open, with its blocker inactive; otherwise the check
    // after Close would prove nothing.
    stage.Run(0.5f);
    EXPECT_FALSE(blocker->gameObject()->activeSelf());
    door.anim->SetTrigger("Close");
    stage.Run(0.5f);
    EXPECT_TRUE(blocker->gameObject()->activeSelf());
    // The left panel rests near x = -0.6 when shut and slides further to the negative side to
    // open, past -1.5 in the check below.
    EXPECT_NEAR(panel->LocalPosition().x, -0.6f, 0.01f);
    door.anim->SetTrigger("Open");
    stage.Run(0.5f);
    EXPECT_FALSE(blocker->gameObject()->activeSelf());
    EXPECT_LT(panel->LocalPosition().x, -1.5f);
}

TEST(ShipAnimations, AVentHatchSwingsOpenAndShutsAgain) {
    Stage stage;
    const RoomParts room = RoomBuilder::Build(Ship(), 0);
    ASSERT_FALSE(room.vents.empty());
    engine::Transform* hatch = room.vents[0].root->transform()->Find("Model/Hatch");
    ASSERT_TRUE(hatch);
    // A single trigger plays the whole swing: the hatch is caught open after 0.3 seconds and must
    // be shut again by 1.3, with no closing trigger.
    room.vents[0].anim->SetTrigger("Open");
    stage.Run(0.3f);
    EXPECT_GT(glm::length(hatch->LocalEulerAngles() - glm::vec3(0.0f)), 45.0f);
    stage.Run(1.0f);
    // For a rotation, w is the cosine of half the angle, so 0.9999 allows about 1.6 degrees from
    // shut. The absolute value is needed because a quaternion and its negative are the same
    // rotation.
    EXPECT_GT(std::abs(hatch->LocalRotation().w), 0.9999f);  // shut again
}

// One attack or throw: the figure that makes it, the trigger and hand that start it, and the exact
// list of events expected back.
struct HandCase {
    const char* name;
    FigureRole role;
    const char* trigger;
    // Value for the animator's Hand integer. For ThrowFruit, 1 gives Throw1, 2 gives Throw2 and 3
    // gives both; AttackFruit is tried with 1 and 2.
    int hand;
    std::vector<std::string> events;
};

class HandEvents : public ::testing::TestWithParam<HandCase> {};

TEST_P(HandEvents, FireInOrderOncePerTrigger) {
    Stage stage;
    const FigureParts f = CrewFigure::Build(GetParam().role, glm::vec4(1.0f));
    ASSERT_TRUE(f.handAnim);
    stage.Run(0.1f);
    // Listens for all six names, not just the expected ones, so a stray or repeated event
    // lengthens the log and breaks the equality below.
    const auto events = EventsOf(stage, f.handAnim, {"TargetDie", "StopAttack", "GunFire", "Throw1", "Throw2", "EndThrow"}, [&] {
        // Hand is set before the trigger and both before the world steps, so the animator already
        // has the right hand when it reacts.
        f.handAnim->SetInteger("Hand", GetParam().hand);
        f.handAnim->SetTrigger(GetParam().trigger);
    });
    EXPECT_EQ(events, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    Attacks, HandEvents,
    ::testing::Values(HandCase{"Knife", FigureRole::Player, "Attack", 1, {"TargetDie", "StopAttack"}},
                      HandCase{"Gun", FigureRole::Player, "AttackGun", 1, {"GunFire", "TargetDie", "StopAttack"}},
                      HandCase{"SlashLeft", FigureRole::Player, "AttackFruit", 1, {"TargetDie", "StopAttack"}},
                      HandCase{"SlashRight", FigureRole::Player, "AttackFruit", 2, {"TargetDie", "StopAttack"}},
                      HandCase{"ThrowLeft", FigureRole::Thrower, "ThrowFruit", 1, {"Throw1", "EndThrow"}},
                      HandCase{"ThrowRight", FigureRole::Thrower, "ThrowFruit", 2, {"Throw2", "EndThrow"}},
                      HandCase{"ThrowBoth", FigureRole::Thrower, "ThrowFruit", 3, {"Throw1", "Throw2", "EndThrow"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CrewFigure, ACrewmateWearsOneOfNineteenHatsAndSeesFourUnits) {
    Stage stage;
    const FigureParts f = CrewFigure::Build(FigureRole::Crewmate, glm::vec4(1.0f));
    EXPECT_EQ(f.root->tag, game::Constant::TAG_CREWMATE);
    EXPECT_EQ(f.hatRoot->ChildCount(), 0u) << "a hat is built only when worn";
    ASSERT_TRUE(f.makeHat);
    // Compares which mesh the renderer points to, not its vertices, so the check below passes only
    // if two builds of one design share a mesh.
    auto meshOf = [](engine::GameObject* hat) {
        return hat->transform()->Find("Model")->gameObject()->GetComponent<engine::MeshRenderer>()->mesh;
    };
    // The first, a middle and the last of the nineteen designs, which are numbered from 0 to 18.
    for (int i : {0, 7, 18}) {
        engine::GameObject* hat = f.makeHat(i);
        EXPECT_EQ(hat->name, std::to_string(i));
        EXPECT_EQ(hat->transform()->Parent(), f.hatRoot);
        EXPECT_EQ(meshOf(hat), meshOf(Hats::Build(Hats::CrewDesign(i), "Design", nullptr))) << i;
    }
    ASSERT_EQ(f.bodyRender->sharedMaterials.size(), 2u);  // skin, trim
    // One submesh for each of the two materials, so skin and trim can be coloured apart.
    EXPECT_EQ(f.bodyRender->mesh->SubMeshCount(), 2u);
    // A crewmate's body is kinematic, while the player's, checked in the next test, is not.
    EXPECT_TRUE(f.body->isKinematic);
    EXPECT_FLOAT_EQ(f.radar->radius, game::Constant::RADIUS_RADAR_LIGHT_ON);
    EXPECT_TRUE(f.radar->isTrigger);
    EXPECT_EQ(f.radar->gameObject()->layer, RoomBuilder::VOLUME_LAYER);
}

TEST(CrewFigure, ThePlayerCarriesAttachPointsAndHiddenExtras) {
    Stage stage;
    const FigureParts f = CrewFigure::Build(FigureRole::Player, glm::vec4(1.0f));
    EXPECT_FALSE(f.body->isKinematic);
    EXPECT_TRUE(f.weaponRoot && f.hatRoot && f.petRoot);
    // Hanging below the hand, the weapon root follows whatever the hand animation does.
    EXPECT_TRUE(f.weaponRoot->IsChildOf(f.hand->transform()));
    // These parts must be built along with the figure but start inactive, so a null pointer and a
    // visible extra both fail.
    for (GameObject* o : {f.trail, f.lightPoint, f.broom_1, f.broom_2, f.smokeBroom, f.effectKey}) {
        ASSERT_TRUE(o);
        EXPECT_FALSE(o->activeSelf()) << o->name;
    }
}

TEST(CrewFigure, DroppingIntoAVentSinksTheBodyAndClimbingOutRaisesIt) {
    Stage stage;
    const FigureParts f = CrewFigure::Build(FigureRole::Player, glm::vec4(1.0f));
    stage.Run(0.1f);
    f.bodyAnim->SetTrigger("VentDown");
    stage.Run(0.6f);
    // The model child is what sinks, measured in local space, so the check does not depend on
    // where the figure's root stands.
    EXPECT_LT(f.model->transform()->LocalPosition().y, -1.0f);
    f.bodyAnim->SetTrigger("VentUp");
    stage.Run(0.6f);
    EXPECT_NEAR(f.model->transform()->LocalPosition().y, 0.0f, 0.08f);
    // Speed is a lasting value rather than a trigger. It is set only after the climb has ended, so
    // this also shows that the animator has left the vent states and can walk again.
    f.bodyAnim->SetFloat("Speed", 2.0f);
    stage.Run(0.2f);
    EXPECT_TRUE(f.bodyAnim->IsInState("Walk"));
}

// Looks designs up by catalogue name, so renaming an item on one side alone fails here and prints
// the name.
TEST(Equipment, EveryShippedHatAndPetHasItsOwnDesign) {
    for (const auto& hat : Catalogue("hats.json").data) EXPECT_TRUE(Hats::HasDesign(hat->name)) << hat->name;
    for (const auto& pet : Catalogue("pets.json").data) EXPECT_TRUE(Pets::HasDesign(pet->name)) << pet->name;
}

// Seen from above on the killer's red, a hat of the same red reads as part
// of the head: a person who put on such a hat saw none, or another.
TEST(Equipment, EveryShippedHatStandsOutOnTheKiller) {
    const glm::vec3 killer(content::ui::Palette::KILLER);
    Stage stage;
    for (const auto& hat : Catalogue("hats.json").data) {
        engine::GameObject* model = Hats::Build(hat->name, "Hat", nullptr, hat->id);
        size_t vertices = 0, alike = 0;
        for (auto* part : model->GetComponentsInChildren<engine::MeshRenderer>())
            for (const glm::vec4& c : part->mesh->colors) {
                // Counts vertices rather than area, over every renderer found in the hat, so
                // finely modelled parts weigh more than plain ones.
                ++vertices;
                // Distance in RGB with channels from 0 to 1. A colour off by 0.2 in two channels
                // is 0.28 away and counts as alike; off by 0.2 in all three it is 0.35 away and
                // does not.
                if (glm::distance(glm::vec3(c), killer) < 0.3f) ++alike;
            }
        EXPECT_GT(vertices, 0u) << hat->name;
        // Strictly less than half may be alike: 49 of 100 passes and 50 fails. Doubling the count
        // avoids the rounding of an integer division.
        EXPECT_LT(alike * 2, vertices) << hat->name << ": " << alike << " of " << vertices << " vertices in the killer's red";
    }
}

TEST(Equipment, PetsBlinkAndOnlyDragonsBreatheFire) {
    Stage stage;
    for (const auto& pet : Catalogue("pets.json").data) {
        const PetParts p = Pets::Build(pet->name, std::to_string(pet->id));
        EXPECT_EQ(p.root->name, std::to_string(pet->id));
        EXPECT_EQ(p.eyes.size(), 2u);
        // Holds in both directions: a name containing Dragon, with that capital, must have fire
        // breath, and a pet without it in its name must have none.
        EXPECT_EQ(p.fireBreath != nullptr, pet->name.find("Dragon") != std::string::npos) << pet->name;
    }
}

TEST(Equipment, WeaponsGrowFinerLevelByLevel) {
    Stage stage;
    // Starts at zero so that the first level passes the comparison with the level before it.
    float knifeBefore = 0.0f;
    for (int level = 1; level <= Weapons::LEVELS; ++level) {
        GameObject* knife = Weapons::BuildKnife(level);
        EXPECT_EQ(knife->name, "Knife_" + std::to_string(level));
        // The blade is measured along z, from the bounds of the first mesh found in the knife.
        const float length = knife->GetComponentInChildren<engine::MeshRenderer>()->mesh->bounds().size().z;
        // A level may be up to 0.05 shorter than the one before: after 0.70, a length of 0.66
        // passes and 0.64 fails.
        EXPECT_GE(length, knifeBefore - 0.05f);
        knifeBefore = length;
        const Weapons::Gun gun = Weapons::BuildGun(level);
        EXPECT_EQ(gun.root->name, "Gun_" + std::to_string(level));
        ASSERT_TRUE(gun.muzzle);
        // The muzzle starts hidden but must hang under the gun, so that it moves with the gun once
        // shown.
        EXPECT_FALSE(gun.muzzle->activeSelf());
        EXPECT_TRUE(gun.muzzle->transform()->IsChildOf(gun.root->transform()));
    }
    // After the loop this holds the length of the highest level's knife.
    EXPECT_GT(knifeBefore, 0.6f);
}

TEST(Aftermath, ABodyIsFoundByItsTagAndVanishesWhole) {
    Stage stage;
    const DeathParts d = Bodies::BuildDeath(glm::vec4(1.0f));
    EXPECT_EQ(d.body->tag, game::Constant::TAG_BODY);
    EXPECT_TRUE(IsTrigger(d.body));
    // Sweeping destroys the Body object: everything visible must go with it.
    for (auto* r : d.root->GetComponentsInChildren<engine::MeshRenderer>(true))
        EXPECT_TRUE(r->transform()->IsChildOf(d.body->transform())) << r->gameObject()->name;
    // Two materials, the same number as a living crewmate's body has.
    EXPECT_EQ(d.bodyRender->sharedMaterials.size(), 2u);
    EXPECT_TRUE(d.blood && d.bodyRender_1 && d.backPack && d.backPack_1);
}

TEST(Loot, KeysChestsAndFruitCarryTheirTagsAndVolumes) {
    Stage stage;
    const Loot::Key key = Loot::BuildKey();
    EXPECT_EQ(key.root->tag, game::Constant::TAG_KEY);
    // Without gravity a key stays where it is placed instead of falling.
    EXPECT_FALSE(key.body->useGravity);
    EXPECT_TRUE(IsTrigger(key.root));
    const Loot::Chest chest = Loot::BuildChest();
    // A chest carries the same tag as a key, so code that finds either by tag must tell them apart
    // by something else.
    EXPECT_EQ(chest.root->tag, game::Constant::TAG_KEY);
    EXPECT_EQ(chest.collider->gameObject(), chest.root);  // the tap must hit the chest itself
    EXPECT_FALSE(chest.effectOpen->activeSelf());
    // Guards the loop below, which would check nothing if the list of kinds were empty.
    ASSERT_GE(Loot::FruitKinds().size(), 5u);
    for (std::string_view kind : Loot::FruitKinds()) {
        const Loot::Fruit fruit = Loot::BuildFruit(kind);
        EXPECT_EQ(fruit.root->tag, game::Constant::TAG_FRUIT);
        EXPECT_TRUE(fruit.volume->isTrigger);
        EXPECT_FALSE(fruit.effect->activeSelf());
        EXPECT_FALSE(fruit.floatText->activeSelf());
    }
}

}  // namespace
