#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/PrefStore.h"
#include "game/core/Constant.h"
#include "game/core/FindInstance.h"
#include "game/core/GameManager.h"
#include "game/core/IAdService.h"
#include "game/core/IAnalytics.h"
#include "game/core/IControlCanvas.h"
#include "game/core/IHud.h"
#include "game/core/ItemDataManager.h"
#include "game/core/Sfx.h"
#include "game/core/SplashScreen.h"
#include "game/core/SunDimmer.h"

namespace game {
namespace {

using engine::PlayerPrefs;

void LoadNamedScene(const std::string& name) {
    engine::Debug::Log("next scene: %s", name.c_str());
    engine::World::Current()->LoadScene(name);
}

std::string LevelScene(int32_t level) { return "Level_" + std::to_string(level); }

// The first level from `level` on, round the end to the first, that has a scene.
std::optional<int32_t> NextPlayable(int32_t level) {
    const engine::World* world = engine::World::Current();
    for (int32_t step = 0; step < Constant::MAX_LEVEL; ++step) {
        const int32_t wrapped = (level - 1 + step) % Constant::MAX_LEVEL;
        const int32_t candidate = (wrapped + Constant::MAX_LEVEL) % Constant::MAX_LEVEL + 1;
        if (world->HasScene(LevelScene(candidate))) return candidate;
    }
    return std::nullopt;
}

void GrowLoadingBar(float amount) {
    if (SplashScreen* splash = SplashScreen::Instance)
        if (splash->sliderLoading) splash->sliderLoading->value += amount;
}

}  // namespace

engine::Routine GameManager::StartRoutine() {
    const engine::WaitForSeconds shortWait{0.1f};

    engine::Time::targetFrameRate = 300;
    if (ItemDataManager::Instance) ItemDataManager::Instance->LoadData();
    co_await shortWait;

    GrowLoadingBar(0.1f);
    LoadData();
    co_await shortWait;

    GrowLoadingBar(0.1f);
    if (auto* ads = FindInstance<IAdService>()) ads->RequestAdsAtStartGame();
    co_await shortWait;

    GrowLoadingBar(0.1f);
    GrowLoadingBar(0.1f);
    if (auto* analytics = FindInstance<IAnalytics>()) analytics->InitAnalytics();
    co_await shortWait;

    GrowLoadingBar(0.1f);
    if (itemShopManager) itemShopManager->InitItem();
    // The hold is where the driver's first build of the level's shaders goes.
    if (auto* render = engine::World::Current()->GetSystem<engine::RenderSystem>()) render->WarmUp();
    co_await engine::WaitForSeconds{3.0f};

    GrowLoadingBar(0.2f);
    engine::AudioListener::volume = PlayerPrefs::GetInt(Constant::KEY_MUTE, 0) > 0 ? 0.0f : 1.0f;

    // A release with fewer levels wrote its own maximum; its finishers go on
    // with the first level added since. No release had fewer than one level,
    // so a smaller number is damage and the saved level stands.
    if (PlayerPrefs::HasKey(Constant::KEY_SAVE_MAX_LEVEL)) {
        const int maxLevel = PlayerPrefs::GetInt(Constant::KEY_SAVE_MAX_LEVEL, 0);
        if (maxLevel >= 1 && maxLevel < Constant::MAX_LEVEL) {
            currentLevel = maxLevel + 1;
            PlayerPrefs::SetInt(Constant::KEY_LEVEL, currentLevel);
            PlayerPrefs::SetInt(Constant::KEY_SAVE_MAX_LEVEL, Constant::MAX_LEVEL);
            PlayerPrefs::Save();
        }
    }
    if (currentLevel > Constant::MAX_LEVEL) currentLevel = 1;
    LoadScenenAsync();
}

void GameManager::StartGame() { gameState = GameState::Running; }

void GameManager::LoadScenenAsync() {
    // A level whose file was refused has no scene: the next one that has is
    // played in its place. That is not saved, so a mended file is played
    // again from the next start.
    const std::optional<int32_t> playable = NextPlayable(currentLevel);
    if (!playable) {
        engine::Debug::LogError("no hunt level can be played");
        return;
    }
    if (*playable != currentLevel)
        engine::Debug::Log("level %d cannot be played; on to level %d", currentLevel, *playable);
    currentLevel = *playable;
    if (IsBonusTurn(currentLevel)) {
        isPlayedBonus = PlayerPrefs::GetInt(Constant::KEY_IS_PLAYED_BONUS, 0);
        if (isPlayedBonus == 0) {
            LoadNamedScene("Bonus");
            isPlayedBonus = 1;
            PlayerPrefs::SetInt(Constant::KEY_IS_PLAYED_BONUS, 1);
            return;
        }
    }
    LoadNamedScene(LevelScene(currentLevel));
}

// The level's controls go away only under a screen that covers them: with
// none to show, a tap must not leave the level without its joystick.
void GameManager::ShowSkinScene() {
    if (!itemShopManager) return;
    itemShopManager->Show();
    if (auto* canvas = FindInstance<IControlCanvas>()) canvas->Hide();
}

void GameManager::ShowUpgradeScene() {
    if (!upgradeWeapon) return;
    upgradeWeapon->Show();
    if (auto* canvas = FindInstance<IControlCanvas>()) canvas->Hide();
}

void GameManager::ShowShopScene() {}

void GameManager::HideRoom() {
    for (const auto& room : listRoom)
        if (room) room->SetActive(false);
}

void GameManager::HideVent() {
    // By index: a vent may leave the list while hiding its button.
    for (size_t i = 0; i < listVents.size(); ++i)
        if (IVent* vent = listVents[i].Get()) vent->HideVentButton();
}

IVent* GameManager::GetRandomVent(const IVent* currentVent) {
    std::vector<IVent*> occupied;
    std::vector<IVent*> others;
    for (const auto& link : listVents) {
        IVent* vent = link.Get();
        if (!vent || vent == currentVent) continue;
        (vent->CrewmatesInRoom() >= 1 ? occupied : others).push_back(vent);
    }
    const auto& pool = occupied.empty() ? others : occupied;
    if (pool.empty()) return nullptr;
    return pool[static_cast<size_t>(randomRange(0, static_cast<int>(pool.size())))];
}

void GameManager::TurnOffElec(bool autoOn) {
    if (isLightOff) return;
    isLightOff = true;
    Sfx::Play(Cue::Switch);
    ApplyLights(/*off=*/true);
    if (autoOn) Invoke("TurnOnElec", Constant::TIME_OFF_ELECTRIC, [this] { TurnOnElec(); });
}

void GameManager::TurnOnElec() {
    isLightOff = false;
    ApplyLights(/*off=*/false);
}

void GameManager::ApplyLights(bool off) {
    if (lightOff) lightOff->SetTrigger(off ? "Off" : "On");
    for (const auto& link : listCrewmate)
        if (ICrewmate* crewmate = link.Get()) ApplyLights(*crewmate, off);
    if (mPlayer) mPlayer->SetLightPoint(off);
    engine::RenderSettings::skybox = off ? skyboxLightOff : skyboxLightOn;
    if (auto* hud = FindInstance<IHud>()) hud->SetLightElec(off);
    if (engine::GameObject* sun = engine::GameObject::Find("Directional Light")) {
        if (auto* dimmer = sun->GetComponent<SunDimmer>())
            dimmer->Dim(!off);
        else if (auto* light = sun->GetComponent<engine::Light>())
            light->SetEnabled(!off);
    }
}

void GameManager::ApplyLights(ICrewmate& crewmate, bool off) {
    crewmate.SetRadarRadius(off ? Constant::RADIUS_RADAR_LIGHT_OFF : Constant::RADIUS_RADAR_LIGHT_ON);
    crewmate.SetLightPoint(off);
}

// A retry bought with an ad darkens its level as the level starts, before
// any crewmate has started and joined.
void GameManager::AddCrewmate(ICrewmate* crewmate) {
    listCrewmate.push_back(crewmate);
    if (isLightOff) ApplyLights(*crewmate, /*off=*/true);
}

void GameManager::SlowTime() {
    for (const auto& link : listCrewmate)
        if (ICrewmate* crewmate = link.Get()) crewmate->SetPace(Constant::SPEED_SLOW);
    Invoke("NormalTime", Constant::TIME_OFF_SLOW, [this] { NormalTime(); });
}

void GameManager::NormalTime() {
    for (const auto& link : listCrewmate)
        if (ICrewmate* crewmate = link.Get()) crewmate->SetPace(1.0f);
}

}  // namespace game
