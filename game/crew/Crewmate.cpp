#include "game/crew/Crewmate.h"

#include <algorithm>
#include <string>

#include "engine/core/Animator.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Slider.h"
#include "game/core/Constant.h"
#include "game/core/FindByName.h"
#include "game/core/GameManager.h"
#include "game/crew/Billboard.h"
#include "game/crew/DieObj.h"
#include "game/crew/Ghost.h"
#include "game/hunt/ButtonKill.h"
#include "game/hunt/CameraControl.h"
#include "game/hunt/LevelManager.h"
#include "game/hunt/Player.h"
#include "game/hunt/Room.h"
#include "game/hunt/TaskObject.h"

namespace game {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const engine::Ref<engine::Transform>& holder, bool active) {
    if (holder) holder->gameObject()->SetActive(active);
}

// Station and crewmate stand on the floor; only the ground distance counts,
// so the figure's pivot height or the mesh's detail cannot keep it from
// arriving.
float GroundDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

void Crewmate::Start() {
    if (meshAgent) meshAgent->speed = moveSpeed;
    SetColor();
    MoveToTask();
    if (GameManager::Instance) GameManager::Instance->listCrewmate.push_back(this);
}

void Crewmate::SetColor() {
    if (LevelManager::Instance) color = LevelManager::Instance->GetRandomColor();
    // materials() hands out this renderer's own copies, so no two crewmates
    // share a tinted material.
    if (bodyRender)
        if (engine::Material* first = bodyRender->material()) first->SetColor(color);
    if (backPack)
        if (engine::Material* own = backPack->material()) own->SetColor(color);
    RandomHat();
}

void Crewmate::RandomHat() {
    const int n = engine::Random::Range(0, NUM_HATS);
    if (auto hat = FindByName(listHats, std::to_string(n))) hat->SetActive(true);
}

void Crewmate::StartGame() { MoveToTask(); }

void Crewmate::MoveToTask() {
    if (listTask.empty() || !meshAgent) return;
    if (TaskObject* station = listTask[currentTask].Get())
        meshAgent->SetDestination(station->transform()->Position());
}

void Crewmate::Update() {
    FaceMainCamera(canvasHUD.Get());
    if (canvasTask) FaceMainCamera(canvasTask->transform());
    FaceMainCamera(canvasScare.Get());

    GameManager* manager = GameManager::Instance;
    if (!manager || manager->gameState != GameState::Running) {
        if (meshAgent) meshAgent->isStopped = true;
        return;
    }
    if (!isActived) {
        isActived = true;
        if (meshAgent) meshAgent->isStopped = false;
    }
    if (listTask.empty() || !meshAgent) return;

    if (glm::length(meshAgent->velocity()) > 0.0f) {
        ShowWalking(true);
        return;
    }
    TaskObject* station = listTask[currentTask].Get();
    if (!station) return;
    if (GroundDistance(transform()->Position(), station->transform()->Position()) <=
        meshAgent->stoppingDistance) {
        ShowWalking(false);
        if (!isDoingTask) DoTask();
    } else {
        // Standing short of the station, as while a path starts.
        ShowWalking(true);
    }
}

void Crewmate::ShowWalking(bool walking) {
    SetActive(trail, walking);
    if (mAnim) mAnim->SetFloat(Constant::ANIM_SPEED, walking ? 1.0f : -1.0f);
}

void Crewmate::DoTask() {
    TaskObject* station = listTask[currentTask].Get();
    if (!station) return;
    isDoingTask = true;
    SetActive(canvasTask, true);
    if (sliderTask) sliderTask->SetValue(0.0f);
    const float percent = station->percent;
    IDTweenTask = engine::Tween::To(0.0f, 1.0f, station->timeToDone,
                                    [this](float value) {
                                        if (sliderTask) sliderTask->SetValue(value);
                                    })
                      .SetTarget(this)
                      .OnComplete([this, percent] {
                          if (LevelManager::Instance) LevelManager::Instance->AddProcessTask(percent);
                          if (currentTask >= static_cast<int32_t>(listTask.size()) - 1) {
                              CompleteAllTask();
                              return;
                          }
                          isDoingTask = false;
                          currentTask += 1;
                          SetActive(canvasTask, false);
                          MoveToTask();
                      });
}

void Crewmate::CompleteAllTask() { SetActive(canvasTask, false); }

void Crewmate::ShowButtonKill(Player* _player) {
    SetActive(canvasHUD, true);
    SetActive(canvasScare, false);
    if (!buttonKill) return;
    engine::Ref<Player> player = _player;
    engine::Ref<engine::Transform> self = transform();
    buttonKill->OnClick = Action([player, self] {
        if (player && self) player->SetTargetToKill(self.Get());
    });
}

void Crewmate::HideButtonKill() {
    SetActive(canvasHUD, false);
    if (buttonKill) buttonKill->OnClick = nullptr;
}

void Crewmate::OnTriggerEnter(engine::Collider* other) {
    if (other && other->gameObject()->CompareTag(Constant::TAG_BODY)) Suprise(other->transform());
}

void Crewmate::Suprise(engine::Transform* body) {
    isSuprise = true;
    IDTweenTask.Kill();
    if (meshAgent) meshAgent->isStopped = true;
    SetActive(canvasTask, false);
    if (mAnim) mAnim->SetTrigger(Constant::ANIM_SUPRIE);
    SetActive(canvasScare, true);
    SetActive(waterEffect, true);
    // Turn about the vertical only: a body on the floor must not tip the figure over.
    glm::vec3 look = body->Position();
    look.y = transform()->Position().y;
    transform()->LookAt(look);
    if (LevelManager::Instance) LevelManager::Instance->EndLevel(false);
    if (CameraControl::Instance) CameraControl::Instance->MoveCamToReporter(transform());
}

void Crewmate::Die() {
    if (!isActived || isSuprise) return;
    isActived = false;
    gameObject()->SetActive(false);
    if (dieObj) {
        dieObj->transform()->SetPosition(transform()->Position());
        if (DieObj* death = dieObj->GetComponent<DieObj>()) death->Active(color);
    }
    IDTweenTask.Kill();
    if (GameManager* manager = GameManager::Instance)
        std::erase(manager->listCrewmate, Link<ICrewmate>(this));
    if (LevelManager* level = LevelManager::Instance) {
        level->CrewmateDie();
        if (level->numCrewmate >= 1 && level->level >= Constant::LEVEL_UNLOCK_GHOST) InitGhost();
    }
    if (currentRoom) currentRoom->numCremates -= 1;
}

void Crewmate::InitGhost() {
    Ghost* ghost = mGhost.Get();
    if (!ghost) return;
    ghost->SetTask(listTask, currentTask);
    ghost->transform()->SetParent(nullptr);
    ghost->gameObject()->SetActive(true);
}

void Crewmate::OnDestroy() {
    // The level is going away; no tween may call into it any more.
    engine::Tween::KillAll();
}

void Crewmate::SetRadarRadius(float radius) {
    if (radar) radar->radius = radius;
}

void Crewmate::SetLightPoint(bool active) { SetActive(lightPoint, active); }

void Crewmate::SetPace(float factor) {
    if (meshAgent) meshAgent->speed = moveSpeed * factor;
    IDTweenTask.SetTimeScale(factor);
    if (mAnim) mAnim->speed = factor;
}

}  // namespace game
