/*
 * Runs a crewmate's round of stations: Update waits for the agent to arrive, DoTask starts a timed
 * tween there, and the end of that tween steps currentTask and sends the agent on. isDoingTask
 * keeps Update from starting the same station twice. Die and Suprise cut the round short and kill
 * the tween; the flags isActived and isSuprise decide whether a kill still counts. Rooms are
 * tracked alongside, so that a death can be taken off their counts.
 */
#include "game/crew/Crewmate.h"

#include <algorithm>

#include "engine/core/Animator.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Slider.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"
#include "game/core/RequiredRefs.h"
#include "game/core/Sfx.h"
#include "game/crew/DieObj.h"
#include "game/crew/Ghost.h"
#include "game/crew/StationWork.h"
#include "game/hunt/Billboard.h"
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

}  // namespace

void Crewmate::Start() {
    rooms.reserve(ROOM_CAPACITY);  // entered and left all level long
    if (!RequiredRefs::Check(*this)) return;
    meshAgent->speed = moveSpeed;
    drawn = WorldIsDrawn();
    SetColor();
    MoveToTask();
    // Joins the list only after the check has passed, so the list gets no crewmate with missing
    // parts from here; Die takes it out again.
    GameManager::Instance->AddCrewmate(this);
}

void Crewmate::ListRequired(RequiredRefs& refs) const {
    refs.Require(mAnim, "mAnim");
    refs.Require(meshAgent, "meshAgent");
    refs.Require(canvasTask, "canvasTask");
    refs.Require(sliderTask, "sliderTask");
    refs.Require(canvasHUD, "canvasHUD");
    refs.Require(buttonKill, "buttonKill");
    refs.Require(bodyRender, "bodyRender");
    refs.Require(backPack, "backPack");
    refs.Require(radar, "radar");
    // Die uses the DieObj component without a null test, so the object alone is not enough.
    refs.RequireComponent<DieObj>(dieObj, "dieObj");
    refs.Require(mGhost, "mGhost");
}

void Crewmate::SetColor() {
    color = LevelManager::Instance->GetRandomColor();
    // materials() hands out this renderer's own copies, so no two crewmates
    // share a tinted material.
    bodyRender->material()->SetColor(color);
    backPack->material()->SetColor(color);
    RandomHat();
}

void Crewmate::RandomHat() {
    const int n = engine::Random::Range(0, NUM_HATS);
    CrewHats::Wear(listHats, makeHat, n);
}

void Crewmate::StartGame() { MoveToTask(); }

void Crewmate::MoveToTask() {
    // An empty list is allowed: the crewmate then has no destination and Update leaves it
    // standing.
    if (listTask.empty()) return;
    meshAgent->SetDestination(listTask[currentTask]->transform()->Position());
}

void Crewmate::Update() {
    FaceMainCamera(canvasHUD.Get());  // its kill button is tapped where it shows
    if (drawn) {
        if (canvasTask) FaceMainCamera(canvasTask->transform());
        FaceMainCamera(canvasScare.Get());
    }

    if (GameManager::Instance->gameState != GameState::Running) {
        meshAgent->isStopped = true;
        return;
    }
    if (!isActived) {
        isActived = true;
        meshAgent->isStopped = false;
    }
    if (listTask.empty()) return;

    // Arrival is tested only at a standstill, so a crewmate passing close to its station does not
    // begin work while still moving.
    if (glm::length(meshAgent->velocity()) > 0.0f) {
        ShowWalking(true);
        return;
    }
    if (DistanceToStation(*listTask[currentTask]) <= meshAgent->stoppingDistance) {
        ShowWalking(false);
        if (!isDoingTask) DoTask();
    } else {
        // Standing short of the station, as while a path starts.
        ShowWalking(true);
    }
}

float Crewmate::DistanceToStation(const TaskObject& station) const {
    // A station a little off the walkable mesh (beside its console) is
    // reached at the mesh point nearest to it: measured along the agent's
    // path, arrival is where the agent stops, not a spot it cannot stand on.
    if (meshAgent->hasPath() && !meshAgent->pathPending()) return meshAgent->remainingDistance();
    // With no path, or one still pending, the distance is taken flat and height is ignored: from
    // (0, 0, 0) to a station at (3, 2, 4) it is 5.
    const glm::vec3 a = transform()->Position();
    const glm::vec3 b = station.transform()->Position();
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

void Crewmate::ShowWalking(bool walking) {
    SetActive(trail, walking);
    mAnim->SetFloat(Constant::ANIM_SPEED, walking ? 1.0f : -1.0f);
}

void Crewmate::DoTask() {
    const TaskObject& station = *listTask[currentTask];
    isDoingTask = true;
    SetActive(canvasTask, true);
    IDTweenTask = WorkStation(this, sliderTask.Get(), station, station.timeToDone, [this] {
        // With three stations, indexes 0 and 1 move on and 2 ends the round. isDoingTask stays set
        // there, since Update still finds the crewmate at its station and would start the work
        // again.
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

// A crewmate turned off by its check takes no part: no button, no report.
void Crewmate::ShowButtonKill(Player* _player) {
    if (!enabled()) return;
    SetActive(canvasHUD, true);
    SetActive(canvasScare, false);
    killer = _player;
    // The button goes with this crewmate, so its handler may hold `this`.
    buttonKill->OnClick.Set([this] {
        // Reads killer at the moment of the tap, so a button whose player has gone does nothing.
        if (killer) killer->SetTargetToKill(transform());
    });
}

void Crewmate::HideButtonKill() {
    if (!enabled()) return;
    SetActive(canvasHUD, false);
    buttonKill->OnClick.Clear();
    killer = nullptr;
}

void Crewmate::OnTriggerEnter(engine::Collider* other) {
    if (!enabled()) return;
    if (other && other->gameObject()->CompareTag(Constant::TAG_BODY)) Suprise(other->transform());
}

void Crewmate::Suprise(engine::Transform* body) {
    isSuprise = true;
    Sfx::Play(Cue::Alarm);
    // Left running, the tween could finish during the alarm and send the agent on to the next
    // station.
    IDTweenTask.Kill();
    meshAgent->isStopped = true;
    SetActive(canvasTask, false);
    mAnim->SetTrigger(Constant::ANIM_SUPRIE);
    SetActive(canvasScare, true);
    SetActive(waterEffect, true);
    // Turn about the vertical only: a body on the floor must not tip the figure over.
    glm::vec3 look = body->Position();
    look.y = transform()->Position().y;
    transform()->LookAt(look);
    LevelManager::Instance->EndLevel(false);
    // The camera comes after the turn, so it is handed a figure already facing the body.
    CameraControl::Instance->MoveCamToReporter(transform());
}

void Crewmate::Die() {
    // isActived is set by the first running Update and cleared below, so a kill before play
    // starts, or a second one, does nothing. A crewmate that has raised the alarm can no longer be
    // killed.
    if (!isActived || isSuprise) return;
    isActived = false;
    gameObject()->SetActive(false);
    // Placed before it is shown. It lies outside this hierarchy, so turning the crewmate off does
    // not hide it.
    dieObj->transform()->SetPosition(transform()->Position());
    dieObj->GetComponent<DieObj>()->Active(color);
    IDTweenTask.Kill();
    std::erase(GameManager::Instance->listCrewmate, Link<ICrewmate>(this));
    LevelManager* level = LevelManager::Instance;
    level->CrewmateDie();
    // The count is read after CrewmateDie has run, so the last crewmate finds 0 and leaves no
    // ghost.
    if (level->numCrewmate >= 1 && level->level >= Constant::LEVEL_UNLOCK_GHOST) InitGhost();
    // Every room still holding the crewmate counted it, so one that dies in a doorway takes 1 off
    // both rooms. LeaveRoom would not do this: it changes only the crewmate's own list.
    for (const engine::Ref<Room>& room : rooms)
        if (room) room->numCremates -= 1;
    rooms.clear();
    currentRoom = nullptr;
}

void Crewmate::EnterRoom(Room* room) {
    rooms.push_back(room);
    currentRoom = room;
}

void Crewmate::LeaveRoom(Room* room) {
    std::erase(rooms, engine::Ref<Room>(room));
    // After entering A and then B, leaving A keeps B current, while leaving B falls back to A.
    currentRoom = rooms.empty() ? engine::Ref<Room>() : rooms.back();
}

void Crewmate::InitGhost() {
    Ghost* ghost = mGhost.Get();
    // The stations go in while the ghost is still inactive. It must leave its parent before it is
    // switched on, because Die has already turned the crewmate off and a child would stay hidden
    // with it.
    ghost->SetTask(listTask, currentTask);
    ghost->transform()->SetParent(nullptr);
    ghost->gameObject()->SetActive(true);
}

void Crewmate::SetRadarRadius(float radius) {
    radar->radius = radius;
}

void Crewmate::SetLightPoint(bool active) { SetActive(lightPoint, active); }

void Crewmate::SetPace(float factor) {
    // Works from the unchanged moveSpeed, so calls do not add up: with moveSpeed 4, a factor of
    // 0.5 gives 2 however often it is set, and 1 brings back 4.
    meshAgent->speed = moveSpeed * factor;
    IDTweenTask.SetTimeScale(factor);
    mAnim->speed = factor;
}

}  // namespace game
