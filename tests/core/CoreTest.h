#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/PrefStore.h"
#include "engine/services/ScopedPlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/core/ListItemData.h"

// Numbers for GameManager's draws, handed out in order; each must lie in
// the range asked for. `spans` records each range's size (the candidate
// count of an item draw).
struct ScriptedDraws {
    std::deque<int> values;
    std::vector<int> spans;
};

struct ItemSpec {
    int id;
    const char* name;
    bool unlocked;
    int numAds;
};

inline game::ListItemData Items(std::initializer_list<ItemSpec> specs) {
    game::ListItemData list;
    for (const ItemSpec& s : specs)
        list.data.push_back(std::make_shared<game::ItemData>(
            game::ItemData{s.id, s.name, s.unlocked, 100 * s.id, s.numAds, 0}));
    return list;
}

inline std::vector<std::string> Names(const std::vector<std::shared_ptr<game::ItemData>>& items) {
    std::vector<std::string> out;
    for (const auto& item : items) out.push_back(item ? item->name : "(none)");
    return out;
}

// A world with an in-memory preference store and a GameManager whose start
// routine stays off unless a test starts it.
class CoreTest : public ::testing::Test {
protected:
    engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
    engine::World world;
    game::GameManager* manager = nullptr;
    std::shared_ptr<ScriptedDraws> draws = std::make_shared<ScriptedDraws>();

    void SetUp() override {
        engine::GameObject* root = engine::GameObject::Create("GameManager");
        manager = root->AddComponent<game::GameManager>();
        // Disabled, it never starts its routine; delayed calls still run.
        manager->SetEnabled(false);
        engine::DontDestroyOnLoad(root);
    }

    void Script(std::initializer_list<int> values) {
        draws->values.insert(draws->values.end(), values);
        manager->randomRange = [d = draws](int min, int max) {
            d->spans.push_back(max - min);
            if (d->values.empty()) {
                ADD_FAILURE() << "unscripted draw in [" << min << ", " << max << ")";
                return min;
            }
            const int v = d->values.front();
            d->values.pop_front();
            EXPECT_TRUE(v >= min && v < max) << v << " outside [" << min << ", " << max << ")";
            return v;
        };
    }

    template <class T>
    T* Add(const char* name = "Fake") {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }

    void Step() { world.Step(1.0f / 60.0f); }
};
