/*
 * Supplies components that implement the game's interfaces with plain public fields and no game
 * logic. Commands store their last value, count themselves or append to a list, and queries return
 * whatever a test has put into the field beforehand. Being engine components as well, they can be
 * attached to objects in the test world.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/ICrewmate.h"
#include "game/core/IHud.h"
#include "game/core/ILevel.h"
#include "game/core/ILightSwitch.h"
#include "game/core/IPlayer.h"
#include "game/core/ITreasurePopup.h"
#include "game/core/IUpgradeScreen.h"
#include "game/core/IVent.h"

// Stand-ins for the classes of later subsystems: they record what the game
// flow asked of them.

struct FakeCrewmate : engine::Component, game::ICrewmate {
    // Begins at the lit value that the light tests expect again after the power returns.
    float radius = 4.0f;
    bool light = false;
    float pace = 1.0f;
    void SetRadarRadius(float r) override { radius = r; }
    void SetLightPoint(bool active) override { light = active; }
    void SetPace(float factor) override { pace = factor; }
};

struct FakePlayer : engine::Component, game::IPlayer {
    bool light = false;
    // Holds method names in call order, repeats included.
    std::vector<std::string> calls;
    void SetLightPoint(bool active) override { light = active; }
    void HideHat() override { calls.push_back("HideHat"); }
    void LoadWeapon() override { calls.push_back("LoadWeapon"); }
    void LoadLayout() override { calls.push_back("LoadLayout"); }
    void ReturnObject() override { calls.push_back("ReturnObject"); }
};

struct FakeSwitch : engine::Component, game::ILightSwitch {
    std::vector<std::string> triggers;
    // Builds an owned string from the view, so the record stays valid after the caller's text is
    // gone.
    void SetTrigger(std::string_view trigger) override { triggers.emplace_back(trigger); }
};

struct FakeHud : engine::Component, game::IHud {
    // A counter rather than a flag, so a repeated call is visible.
    int fullBonus = 0;
    bool lightElec = false;
    void OnFullBonus() override { ++fullBonus; }
    void SetLightElec(bool active) override { lightElec = active; }
};

struct FakeLevel : engine::Component, game::ILevel {
    int level = 1;
    int GetLevel() const override { return level; }
};

struct FakeVent : engine::Component, game::IVent {
    // Set by the test; the choice of a random vent depends on whether this is above zero.
    int crewmates = 0;
    bool buttonHidden = false;
    bool bonusShown = false;
    bool hasTreasure = false;
    void HideVentButton() override { buttonHidden = true; }
    void ShowBonus() override { bonusShown = true; }
    void SetHasTreasure(bool value) override { hasTreasure = value; }
    int CrewmatesInRoom() const override { return crewmates; }
};

struct FakePopup : engine::Component, game::ITreasurePopup {
    // Null until a test or the game sets it, and shared with whoever else holds the item.
    std::shared_ptr<game::ItemData> item;
    std::shared_ptr<game::ItemData> GetItemInTreasure() const override { return item; }
    void SetItemInTreasure(std::shared_ptr<game::ItemData> value) override { item = std::move(value); }
};

struct FakeUpgradeScreen : engine::Component, game::IUpgradeScreen {
    // One entry per announcement, so both the order and a missing or doubled level-up can be
    // checked.
    std::vector<game::TypeWeapon> levelUps;
    void OnItemLevelUp(game::TypeWeapon type) override { levelUps.push_back(type); }
    void Show() override {}
};
