#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/PrefStore.h"
#include "engine/services/ScopedPlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/core/ItemDataManager.h"
#include "game/hunt/CameraControl.h"
#include "game/hunt/LevelManager.h"
#include "game/screens/CanvasControl.h"
#include "game/screens/UIManager.h"

namespace {

// Every singleton of the game, each alone in an empty world. Components are
// disabled once added, so only the singleton rule runs (Awake and OnDestroy),
// none of the work their Start would do.
template <class T>
class SingletonTest : public ::testing::Test {
protected:
    engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
    engine::World world;

    T* Add(const char* name) {
        T* t = engine::GameObject::Create(name)->template AddComponent<T>();
        t->SetEnabled(false);
        return t;
    }
    void Step() { world.Step(1.0f / 60.0f); }
};

using Singletons = ::testing::Types<game::GameManager, game::ItemDataManager, game::LevelManager, game::UIManager,
                                    game::CameraControl, game::CanvasControl>;
TYPED_TEST_SUITE(SingletonTest, Singletons);

TYPED_TEST(SingletonTest, TheFirstRulesACopyGoesAndOnlyTheLiveOneClearsInstance) {
    TypeParam* first = this->Add("First");
    EXPECT_EQ(TypeParam::Instance, first);

    this->Add("Copy");
    this->Step();
    EXPECT_EQ(TypeParam::Instance, first) << "the copy's going leaves the first in charge";
    EXPECT_EQ(engine::GameObject::Find("Copy"), nullptr);
    EXPECT_NE(engine::GameObject::Find("First"), nullptr);

    engine::Destroy(first->gameObject());
    this->Step();
    EXPECT_EQ(TypeParam::Instance, nullptr);

    // The next scene's one takes over.
    TypeParam* next = this->Add("Next");
    EXPECT_EQ(TypeParam::Instance, next);
    engine::Destroy(next->gameObject());
    this->Step();
    EXPECT_EQ(TypeParam::Instance, nullptr);
}

}  // namespace
