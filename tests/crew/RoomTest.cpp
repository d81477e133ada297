/*
 * Checks that rooms count the crewmates inside their trigger volumes and that a crewmate's
 * currentRoom agrees. The first group moves bodies whose crewmate behaviour is switched off; the
 * second takes a live crewmate through a table of walks in a running level, some ending in its
 * death. A move sets the transform and then runs three steps, so that physics can report who
 * entered and left before the counts are read.
 */
#include "CrewTest.h"

#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Constant.h"
#include "game/crew/Crewmate.h"
#include "game/hunt/Room.h"

namespace {

// The box is centred on `center`, so a size of 10 reaches 5 to either side; its height of 3 takes
// in walkers standing at y = 0.
game::Room* MakeRoom(glm::vec3 center, float size = 10.0f) {
    engine::GameObject* object = engine::GameObject::Create("Room");
    object->transform()->SetPosition(center);
    auto* volume = object->AddComponent<engine::BoxCollider>();
    volume->isTrigger = true;
    volume->size = {size, 3.0f, size};
    return object->AddComponent<game::Room>();
}

class RoomTest : public CrewTest {
protected:
    // Only the body volume the rooms see; the crewmate's behaviour stays off.
    engine::GameObject* Walker(glm::vec3 at, std::string_view tag = game::Constant::TAG_CREWMATE) {
        engine::GameObject* object = engine::GameObject::Create("Walker");
        object->tag = tag;
        object->transform()->SetPosition(at);
        auto* body = object->AddComponent<engine::Rigidbody>();
        // Kinematic, so the body stays where the test puts it and moves when its transform is set.
        body->isKinematic = true;
        body->useGravity = false;
        object->AddComponent<engine::CapsuleCollider>()->radius = 0.3f;
        // Switched off but still attached, so a room can find the component and set its
        // currentRoom.
        object->AddComponent<game::Crewmate>()->SetEnabled(false);
        return object;
    }

    static game::Crewmate* CrewmateOf(engine::GameObject* walker) {
        return walker->GetComponent<game::Crewmate>();
    }
};

TEST_F(RoomTest, CountsCrewmatesThatEnterAndLeave) {
    game::Room* room = MakeRoom({0, 0, 0});
    // Both walkers start well beyond the room's edge at x = 5, so the count of 2 has to come from
    // entering.
    engine::GameObject* stays = Walker({20, 0, 0});
    engine::GameObject* leaves = Walker({20, 0, 3});
    // It carries a Crewmate component like the others, so the tag alone keeps it out of the count.
    Walker({1, 0, 1}, "Player");  // not crew: never counted
    Step(3);
    stays->transform()->SetPosition({1, 0, 0});
    leaves->transform()->SetPosition({-1, 0, 2});
    Step(3);
    EXPECT_EQ(room->numCremates, 2);
    EXPECT_EQ(CrewmateOf(stays)->currentRoom.Get(), room);

    leaves->transform()->SetPosition({20, 0, 3});
    Step(3);
    EXPECT_EQ(room->numCremates, 1);
    // One crewmate leaving must not clear the room of the one who stays.
    EXPECT_EQ(CrewmateOf(stays)->currentRoom.Get(), room);
    EXPECT_EQ(CrewmateOf(leaves)->currentRoom.Get(), nullptr);
}

TEST_F(RoomTest, StartsAtZeroWhenActivatedAgain) {
    game::Room* room = MakeRoom({0, 0, 0});
    engine::GameObject* a = Walker({1, 0, 1});
    engine::GameObject* b = Walker({-1, 0, -1});
    Step(3);
    ASSERT_EQ(room->numCremates, 2);

    // The level ends with its crew inside; the next level shows the room again.
    room->gameObject()->SetActive(false);
    // The crew goes while the room is switched off, so a count kept from before would still read 2
    // at the end.
    engine::Destroy(a);
    engine::Destroy(b);
    Step(3);
    room->gameObject()->SetActive(true);
    Step(3);
    EXPECT_EQ(room->numCremates, 0);
}

TEST_F(RoomTest, CrossingADoorwayWhereRoomsOverlapKeepsTheNewRoom) {
    // Two rooms side by side whose volumes share a strip at the doorway.
    game::Room* left = MakeRoom({0, 0, 0}, 10.4f);
    // The left room spans x from -5.2 to 5.2 and the right one from 4.8 to 15.2, so they share the
    // strip from 4.8 to 5.2 and x = 5 lies in both.
    game::Room* right = MakeRoom({10, 0, 0}, 10.4f);
    engine::GameObject* walker = Walker({-2, 0, 0});
    Step(3);
    walker->transform()->SetPosition({5, 0, 0});  // in both
    Step(3);
    walker->transform()->SetPosition({8, 0, 0});  // right only
    Step(3);
    EXPECT_EQ(left->numCremates, 0);
    EXPECT_EQ(right->numCremates, 1);
    // The walker enters the right room before it leaves the left one, so that late exit must not
    // clear a currentRoom that already points elsewhere.
    EXPECT_EQ(CrewmateOf(walker)->currentRoom.Get(), right);
}

// One crewmate walked through two rooms whose volumes share a strip at the
// doorway. After every move each room counts exactly the living crewmates
// inside it, and the crewmate's currentRoom is the last room it entered of
// those it stands in: none only when it stands in none.
enum class At { Outside, RoomA, Doorway, RoomB, Dead };
// The expected currentRoom is kept apart from the place, because in the doorway it depends on the
// way in: B when coming from A, A when coming from B.
enum class In { None, A, B };

// One move and the state expected after it. The counts cover the walker alone, as the second
// crewmate stays outside both rooms.
struct Stop {
    At at;
    int countA;
    int countB;
    In currentRoom;
};

// The stops run in order within one level, so each expectation builds on the moves before it.
struct Walk {
    const char* name;
    std::vector<Stop> stops;
};

// GoogleTest finds this by its name and prints the walk's name in messages instead of the raw
// bytes.
void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.name; }

class RoomWalkTest : public CrewLevelTest, public ::testing::WithParamInterface<Walk> {
protected:
    void SetUp() override { MakeLevel(1, {{0.9f, 0.1f, 0.1f, 1.0f}, {0.1f, 0.2f, 0.9f, 1.0f}}); }

    static glm::vec3 Spot(At at) {
        switch (at) {
            case At::RoomA: return {-2.0f, 0.0f, 0.0f};
            case At::Doorway: return {5.0f, 0.0f, 0.0f};
            case At::RoomB: return {8.0f, 0.0f, 0.0f};
            // Serves Outside, well clear of room A's edge at x = -5.2. Dead needs no spot, since
            // the test calls Die where the walker stands.
            default: return {-15.0f, 0.0f, 0.0f};
        }
    }
};

TEST_P(RoomWalkTest, RoomCountsAndCurrentRoomAgreeAfterEveryMove) {
    game::Room* a = MakeRoom({0.0f, 0.0f, 0.0f}, 10.4f);
    game::Room* b = MakeRoom({10.0f, 0.0f, 0.0f}, 10.4f);
    game::Crewmate* walker = MakeCrewmate(Spot(At::Outside), {});
    MakeCrewmate({-15.0f, 0.0f, 15.0f}, {});  // keeps the level going after a death
    Run();
    Step(3);
    const std::vector<Stop>& stops = GetParam().stops;
    for (size_t i = 0; i < stops.size(); ++i) {
        const Stop& stop = stops[i];
        SCOPED_TRACE("stop " + std::to_string(i + 1));
        if (stop.at == At::Dead) {
            // No step follows, so the counts and currentRoom must be right as soon as Die returns.
            walker->Die();
        } else {
            walker->transform()->SetPosition(Spot(stop.at));
            Step(3);
        }
        EXPECT_EQ(a->numCremates, stop.countA);
        EXPECT_EQ(b->numCremates, stop.countB);
        const game::Room* expected = stop.currentRoom == In::A ? a : stop.currentRoom == In::B ? b : nullptr;
        EXPECT_EQ(walker->currentRoom.Get(), expected);
    }
}

// Going from A into the doorway and back is the telling case: the walker never left A, so no new
// entry is reported, yet currentRoom must return from B to A. Going straight from A to B skips the
// doorway, so leaving and entering fall within the same three steps. The names become part of the
// test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Walks, RoomWalkTest,
    ::testing::Values(
        Walk{"EnterA", {{At::RoomA, 1, 0, In::A}}},
        Walk{"EnterAAndLeave", {{At::RoomA, 1, 0, In::A}, {At::Outside, 0, 0, In::None}}},
        Walk{"AThroughTheDoorwayToB",
             {{At::RoomA, 1, 0, In::A}, {At::Doorway, 1, 1, In::B}, {At::RoomB, 0, 1, In::B}}},
        Walk{"AIntoTheDoorwayAndBackToA",
             {{At::RoomA, 1, 0, In::A}, {At::Doorway, 1, 1, In::B}, {At::RoomA, 1, 0, In::A}}},
        Walk{"BIntoTheDoorwayAndBackToB",
             {{At::RoomB, 0, 1, In::B}, {At::Doorway, 1, 1, In::A}, {At::RoomB, 0, 1, In::B}}},
        Walk{"AStraightToB", {{At::RoomA, 1, 0, In::A}, {At::RoomB, 0, 1, In::B}}},
        Walk{"DiesInA", {{At::RoomA, 1, 0, In::A}, {At::Dead, 0, 0, In::None}}},
        Walk{"DiesInTheDoorway", {{At::RoomA, 1, 0, In::A}, {At::Doorway, 1, 1, In::B}, {At::Dead, 0, 0, In::None}}},
        Walk{"DiesBackInAAfterTheDoorway",
             {{At::RoomA, 1, 0, In::A},
              {At::Doorway, 1, 1, In::B},
              {At::RoomA, 1, 0, In::A},
              {At::Dead, 0, 0, In::None}}},
        Walk{"DiesOutside", {{At::RoomA, 1, 0, In::A}, {At::Outside, 0, 0, In::None}, {At::Dead, 0, 0, In::None}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
