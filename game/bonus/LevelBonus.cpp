#include "game/bonus/LevelBonus.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/bonus/PlayerBonus.h"
#include "game/core/Constant.h"
#include "game/core/FindInstance.h"
#include "game/core/GameManager.h"
#include "game/core/Sfx.h"
#include "game/hunt/ILevelAds.h"
#include "game/hunt/ILevelTracking.h"
#include "game/hunt/LevelManager.h"

namespace game {

float LevelBonus::TimeLimit(int32_t level) {
    return Constant::TIME_LEVEL_BONUS + static_cast<float>((level / Constant::LEVELS_PER_BONUS) * 2 - 2);
}

void LevelBonus::Awake() {
    // Copy or not, the scene's camera gets the level's view.
    ClaimInstance();
    if (engine::Camera* camera = engine::Camera::main()) camera->fieldOfView = LevelManager::FIELD_OF_VIEW;
}

void LevelBonus::Start() {
    GameManager* gm = GameManager::Instance;
    gm->HideRoom();
    gm->gameState = GameState::Start;
    timeBonus = TimeLimit(gm->currentLevel);
    hud = FindInstance<IBonusLevelHud>();
    // The limit shows while the level waits for its start button.
    ShowTime();
    if (auto* ads = FindInstance<ILevelAds>()) ads->ShowBanner();
}

void LevelBonus::Update() {
    if (GameManager::Instance->gameState != GameState::Running || timeBonus <= 0.0f) return;
    timeBonus -= engine::Time::deltaTime;
    if (timeBonus <= 0.0f) {
        timeBonus = 0.0f;
        EndLevel();
    }
    ShowTime();
}

void LevelBonus::ShowTime() {
    if (!hud) return;
    // At least two digits before the point, always two after: "20.00", "09.25".
    char time[16];
    std::snprintf(time, sizeof time, "%05.2f", static_cast<double>(timeBonus));
    hud->ShowTime(time);
}

glm::vec4 LevelBonus::GetRandomColor() {
    // The scene supplies a colour per thrower; past that a thrower stays white.
    if (colorCrewmates.empty()) return glm::vec4(1.0f);
    const int i = engine::Random::Range(0, static_cast<int>(colorCrewmates.size()));
    const glm::vec4 color = colorCrewmates[static_cast<size_t>(i)];
    colorCrewmates.erase(colorCrewmates.begin() + i);
    return color;
}

void LevelBonus::AddFruit() {
    bonusMoney += Constant::MONEY_PER_FRUIT;
    numFruit += 1;
    if (hud) hud->ShowNumFruit(std::to_string(numFruit));
}

void LevelBonus::EndLevel() {
    GameManager* gm = GameManager::Instance;
    if (gm->gameState == GameState::GameOver) return;
    gm->gameState = GameState::GameOver;
    gm->listCrewmate.clear();
    gm->CancelInvoke();
    Invoke("ShowWin", LevelManager::TIME_SHOW_RESULT, [this] { ShowWin(); });
    if (engine::GameObject* canvas = engine::GameObject::Find("CanvasControl")) canvas->SetActive(false);
}

void LevelBonus::ShowWin() {
    GameManager* gm = GameManager::Instance;
    Sfx::Play(Cue::Win);
    // The popup shows the total before the win; the count-up goes to the new one.
    if (hud) hud->ShowWinPopup();
    gm->currentMoney += LevelManager::MONEY_MULTIPLIER * bonusMoney;
    gm->SaveInfo();
    if (PlayerBonus* player = gm->mplayerBonus.Get()) player->ReturnObject();
    gm->mplayerBonus = nullptr;
    if (auto* tracking = FindInstance<ILevelTracking>()) tracking->SetPropertieUser("Level", "Bonus");
}

}  // namespace game
