#include "game/hunt/LevelManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/PrefStore.h"
#include "game/core/Constant.h"
#include "game/core/FindInstance.h"
#include "game/core/GameManager.h"
#include "game/core/Sfx.h"
#include "game/hunt/CameraControl.h"
#include "game/hunt/IKeyChests.h"
#include "game/hunt/ILevelAds.h"
#include "game/hunt/ILevelHud.h"
#include "game/hunt/ILevelTracking.h"

namespace game {
namespace {

using engine::PlayerPrefs;

// Task shares are floats that a designer makes add up to 1; their float sum
// may land a hair below, which must still count as done.
constexpr float TASKS_DONE = 1.0f - 1e-5f;

void HideControlCanvas() {
    if (engine::GameObject* canvas = engine::GameObject::Find("CanvasControl")) canvas->SetActive(false);
}

}  // namespace

void LevelManager::Awake() {
    // Copy or not, the scene's camera gets the level's view.
    ClaimInstance();
    if (engine::Camera* camera = engine::Camera::main()) camera->fieldOfView = FIELD_OF_VIEW;
}

void LevelManager::Start() {
    GameManager* gm = GameManager::Instance;
    gm->gameState = GameState::Start;
    engine::RenderSettings::skybox = gm->skyboxLightOn;
    gm->isLightOff = false;
    LoadRoom();
    // A retry bought with an ad is played in the dark from start to end.
    if (gm->hasRetryReward) gm->TurnOffElec(/*autoOn=*/false);
    if (gm->currentLevelTakeKey != level) gm->InitKeyTreasure();
    if (auto* ads = FindInstance<ILevelAds>()) ads->ShowBanner();
}

void LevelManager::LoadRoom() {
    GameManager* gm = GameManager::Instance;
    gm->HideRoom();
    for (const RoomInfo& r : listRoom) {
        if (r.index < 0 || static_cast<size_t>(r.index) >= gm->listRoom.size()) continue;
        engine::GameObject* room = gm->listRoom[static_cast<size_t>(r.index)].Get();
        if (!room) continue;
        room->transform()->SetPosition(r.pos);
        room->transform()->SetEulerAngles(r.rotate);
        room->transform()->SetLocalScale(r.scalse);
        room->SetActive(true);
    }
    gm->HideVent();
}

glm::vec4 LevelManager::GetRandomColor() {
    // The level supplies a colour per crewmate; past that a crewmate stays white.
    if (colorCrewmates.empty()) return glm::vec4(1.0f);
    const int i = engine::Random::Range(0, static_cast<int>(colorCrewmates.size()));
    const glm::vec4 color = colorCrewmates[static_cast<size_t>(i)];
    colorCrewmates.erase(colorCrewmates.begin() + i);
    return color;
}

void LevelManager::AddProcessTask(float _percent) {
    currentPercentTask += _percent;
    if (ILevelHud* shown = hud.Get()) shown->UpdateUIInGame(currentPercentTask, numCrewmate);
    if (currentPercentTask >= TASKS_DONE) EndLevel(false);
}

void LevelManager::CrewmateDie() {
    numCrewmate -= 1;
    if (ILevelHud* shown = hud.Get()) shown->UpdateUIInGame(currentPercentTask, numCrewmate);
    if (numCrewmate <= 0) EndLevel(true);
}

void LevelManager::EndLevel(bool _win) {
    GameManager* gm = GameManager::Instance;
    if (gm->gameState == GameState::GameOver) return;
    gm->gameState = GameState::GameOver;
    gm->listCrewmate.clear();
    gm->CancelInvoke();
    if (gm->keyObject) gm->keyObject->SetActive(false);
    gm->TurnOnElec();
    gm->hasRetryReward = false;

    if (!_win) {
        // The scene of the end that came first, whatever the crew finishes in
        // the second before it shows.
        lostByTasks = currentPercentTask >= TASKS_DONE;
        gm->countGameOver += 1;
        Invoke("ShowLose", TIME_SHOW_RESULT, [this] { ShowLose(); });
        HideControlCanvas();
        return;
    }
    gm->countGameOver = 0;
    gm->currentLevel += 1;
    if (gm->currentLevel > Constant::MAX_LEVEL) {
        PlayerPrefs::SetInt(Constant::KEY_SAVE_MAX_LEVEL, Constant::MAX_LEVEL);
        PlayerPrefs::Save();
    }
    gm->SaveInfo();
    // A bonus turn offers its bonus level afresh.
    if (IsBonusTurn(gm->currentLevel)) PlayerPrefs::SetInt(Constant::KEY_IS_PLAYED_BONUS, 0);
    if (CameraControl::Instance) CameraControl::Instance->Celebrate();
    Invoke("ShowWin", TIME_SHOW_RESULT, [this] { ShowWin(); });
    HideControlCanvas();
}

void LevelManager::ShowWin() {
    GameManager* gm = GameManager::Instance;
    Sfx::Play(Cue::Win);
    Sfx::PlayMusic(Theme::Screens);
    // A full set of keys opens the chests first; they close into the win popup.
    IKeyChests* chests = gm->numKey == Constant::MAX_KEY ? FindInstance<IKeyChests>() : nullptr;
    if (chests)
        chests->Show();
    else if (auto* hud = FindInstance<ILevelHud>())
        hud->ShowWinPopup();

    if (!PlayerPrefs::HasKey(Constant::KEY_RATED) && level % Constant::NUM_SHOW_RATE == 0)
        if (engine::GameObject* rate = engine::GameObject::Find("Rate"))
            if (rate->transform()->ChildCount() > 0) rate->transform()->GetChild(0)->gameObject()->SetActive(true);

    gm->GetMoney(MONEY_MULTIPLIER * Instance->bonusMoney);
    if (gm->mPlayer) gm->mPlayer->ReturnObject();

    if (auto* tracking = FindInstance<ILevelTracking>()) {
        tracking->TrackingLevelWin(level);
        tracking->SetPropertieUser("Level", std::to_string(level));
    }
}

void LevelManager::ShowLose() {
    GameManager* gm = GameManager::Instance;
    Sfx::Play(Cue::Lose);
    if (gm->mPlayer) gm->mPlayer->ReturnObject();
    engine::World::Current()->LoadScene(lostByTasks ? "ReportScene" : "EjectScene");
    if (auto* tracking = FindInstance<ILevelTracking>()) tracking->TrackingLevelLose(level);
}

}  // namespace game
