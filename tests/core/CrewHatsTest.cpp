/*
 * Checks that CrewHats::Wear shows a hat already in the list or asks a maker for it once. The
 * fixture keeps the list, records the numbers the maker was asked for, and hangs the made hats
 * under one head object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/CrewHats.h"

namespace {

using engine::GameObject;
using engine::Ref;

class CrewHatsTest : public ::testing::Test {
protected:
    engine::World world;
    std::vector<Ref<GameObject>> worn;
    std::vector<int32_t> made;
    GameObject* head = GameObject::Create("HatRoot");

    // Names each hat after its number, as Wear must recognise it later: hat 4 sits at index 0 of
    // the list. The returned function holds this, so it must not outlive the fixture.
    game::CrewHats::Maker Maker() {
        return [this](int32_t n) {
            made.push_back(n);
            return GameObject::Create(std::to_string(n), head->transform());
        };
    }
    int Shown() const {
        int shown = 0;
        for (const auto& hat : worn) shown += hat->activeSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(CrewHatsTest, AHatIsMadeWhenFirstWornAndKeptForLater) {
    const game::CrewHats::Maker make = Maker();
    game::CrewHats::Wear(worn, make, 4);
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn[0]->name, "4");
    EXPECT_TRUE(worn[0]->activeSelf());

    worn[0]->SetActive(false);  // taken off in play
    game::CrewHats::Wear(worn, make, 12);
    game::CrewHats::Wear(worn, make, 4);
    EXPECT_EQ(made, (std::vector<int32_t>{4, 12}));
    EXPECT_EQ(worn.size(), 2u);
    // Wear shows the hat asked for and leaves the others alone, so 12 is still on when 4 comes
    // back.
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(head->transform()->ChildCount(), 2u);
}

TEST_F(CrewHatsTest, HatsAlreadyHeldAreShownWithoutAMaker) {
    for (const char* name : {"0", "1", "2"}) {
        worn.push_back(GameObject::Create(name, head->transform()));
        worn.back()->SetActive(false);
    }
    game::CrewHats::Wear(worn, {}, 1);
    EXPECT_TRUE(worn[1]->activeSelf());
    EXPECT_EQ(Shown(), 1);

    game::CrewHats::Wear(worn, {}, 7);  // none held, none to make: bare-headed
    // A maker that returns null adds no entry to the list.
    game::CrewHats::Wear(worn, [](int32_t) { return nullptr; }, 8);
    EXPECT_EQ(worn.size(), 3u);
    EXPECT_EQ(Shown(), 1);
}

}  // namespace
