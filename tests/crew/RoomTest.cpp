#include "CrewTest.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Constant.h"
#include "game/crew/Crewmate.h"
#include "game/hunt/Room.h"

namespace {

class RoomTest : public CrewTest {
protected:
    game::Room* MakeRoom(glm::vec3 center, float size = 10.0f) {
        engine::GameObject* object = engine::GameObject::Create("Room");
        object->transform()->SetPosition(center);
        auto* volume = object->AddComponent<engine::BoxCollider>();
        volume->isTrigger = true;
        volume->size = {size, 3.0f, size};
        return object->AddComponent<game::Room>();
    }

    // Only the body volume the rooms see; the crewmate's behaviour stays off.
    engine::GameObject* Walker(glm::vec3 at, std::string_view tag = game::Constant::TAG_CREWMATE) {
        engine::GameObject* object = engine::GameObject::Create("Walker");
        object->tag = tag;
        object->transform()->SetPosition(at);
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        object->AddComponent<engine::CapsuleCollider>()->radius = 0.3f;
        object->AddComponent<game::Crewmate>()->SetEnabled(false);
        return object;
    }

    static game::Crewmate* CrewmateOf(engine::GameObject* walker) {
        return walker->GetComponent<game::Crewmate>();
    }
};

TEST_F(RoomTest, CountsCrewmatesThatEnterAndLeave) {
    game::Room* room = MakeRoom({0, 0, 0});
    engine::GameObject* stays = Walker({20, 0, 0});
    engine::GameObject* leaves = Walker({20, 0, 3});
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
    game::Room* right = MakeRoom({10, 0, 0}, 10.4f);
    engine::GameObject* walker = Walker({-2, 0, 0});
    Step(3);
    walker->transform()->SetPosition({5, 0, 0});  // in both
    Step(3);
    walker->transform()->SetPosition({8, 0, 0});  // right only
    Step(3);
    EXPECT_EQ(left->numCremates, 0);
    EXPECT_EQ(right->numCremates, 1);
    EXPECT_EQ(CrewmateOf(walker)->currentRoom.Get(), right);
}

}  // namespace
